#include "platform/store/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

namespace {

#ifdef __EMSCRIPTEN__
// Tabs of one site share the save but not their files' locks: the page holds the game's Web
// Lock (web/index.html) and says whether this tab has it.
bool AnotherTabPlays() { return EM_ASM_INT({ return Module.purrHoldsGame === false ? 1 : 0; }) != 0; }
#else
bool AnotherTabPlays() { return false; }
#endif

}  // namespace

InstanceLock::State InstanceLock::TryAcquire(const std::string& lockPath) {
  if (Held()) return State::Held;
  if (AnotherTabPlays()) return State::TakenByOther;
  int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A lock file left by an earlier run in a folder that is now read-only can still be locked.
  if (fd < 0) fd = open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return State::Unavailable;
  // An open file description of its own, so a second store in this process counts as a copy too.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return State::TakenByOther;
  }
  fd_ = fd;
  return State::Held;
}

void InstanceLock::Release() {
  if (fd_ < 0) return;
  close(fd_);
  fd_ = -1;
}

}  // namespace engine
