#pragma once
// Which running copy of the game owns a save file: the first copy holds an advisory lock on a
// side file (FILE.lock) for as long as it has the store open, so a second copy finds it taken
// and does not write. The operating system lets the lock go when the process ends, even when it
// is killed, so a crash never leaves the save locked.
#include <string>

namespace engine {

class InstanceLock {
 public:
  enum class State { Held, TakenByOther, Unavailable };

  InstanceLock() = default;
  ~InstanceLock() { Release(); }
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Takes the lock on `lockPath` without waiting. Unavailable: the lock file can be neither
  // created nor opened (a read-only folder), so nothing can be told about other copies.
  State TryAcquire(const std::string& lockPath);
  bool Held() const { return fd_ >= 0; }
  void Release();

 private:
  int fd_ = -1;
};

}  // namespace engine
