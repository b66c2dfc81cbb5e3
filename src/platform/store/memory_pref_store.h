#pragma once
// A store whose saves land in a map in memory: for tests and headless runs. Saved() is what a
// disk would hold, and LoseUnsaved() is what the next start sees after a crash.
#include <climits>

#include "platform/store/map_pref_store.h"

namespace engine {

class MemoryPrefStore final : public MapPrefStore {
 public:
  MemoryPrefStore() : MapPrefStore(&disk_) {}

  const PrefMap& Saved() const { return disk_.saved; }
  void LoseUnsaved() { Load(disk_.saved); }
  // The process is killed after `commits` more commits: from then on every save fails and
  // Saved() keeps what the disk held at that moment, whatever the game goes on writing.
  void KillAfterCommits(int commits) { disk_.commitsLeft = commits; }
  // Commits that reached Saved() so far.
  int Commits() const { return disk_.commits; }

 private:
  struct Disk final : PrefSaveStep {
    bool Write(const PrefChanges& changes) override {
      if (commitsLeft <= 0) return false;
      if (commitsLeft != INT_MAX) --commitsLeft;
      ApplyChanges(changes, saved);
      ++commits;
      return true;
    }
    PrefMap saved;
    int commitsLeft = INT_MAX;
    int commits = 0;
  };

  // Only its address is taken before it is built.
  Disk disk_;
};

}  // namespace engine
