#pragma once
// A store whose saves land in a map in memory: for tests and headless runs. Saved() is what a
// disk would hold, and LoseUnsaved() is what the next start sees after a crash.
#include "platform/store/map_pref_store.h"

namespace engine {

class MemoryPrefStore final : public MapPrefStore {
 public:
  MemoryPrefStore() : MapPrefStore(&disk_) {}

  const PrefMap& Saved() const { return disk_.saved; }
  void LoseUnsaved() { Load(disk_.saved); }

 private:
  struct Disk final : PrefSaveStep {
    bool Write(const PrefChanges& changes) override {
      ApplyChanges(changes, saved);
      return true;
    }
    PrefMap saved;
  };

  // Only its address is taken before it is built.
  Disk disk_;
};

}  // namespace engine
