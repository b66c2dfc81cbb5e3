// The one store over any save step: what it hands to the step, and what it keeps when the step
// fails.
#include "platform/store/map_pref_store.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/store/memory_pref_store.h"

namespace {

using engine::PrefChanges;

// Records every write and refuses them while `refuse` is set.
struct RecordingStep final : engine::PrefSaveStep {
  bool Write(const PrefChanges& changes) override {
    writes.push_back(changes);
    return !refuse;
  }
  std::vector<PrefChanges> writes;
  bool refuse = false;
};

TEST(MapPrefStore, RefusedSaveKeepsEveryChangeForTheNextOne) {
  RecordingStep step;
  engine::MapPrefStore store(&step);
  store.Load([] {
    engine::PrefMap m;
    m.Set("Coin", 450);
    return m;
  }());
  store.SetInt("Level", 1);
  store.DeleteAll();
  store.SetInt("Tutorial", 0);
  store.DeleteKey("Gem");

  step.refuse = true;
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(store.HasPendingChanges());
  EXPECT_FALSE(store.HasKey("Coin"));  // reads still show the run's changes
  step.refuse = false;
  EXPECT_TRUE(store.Save());
  EXPECT_FALSE(store.HasPendingChanges());

  ASSERT_EQ(step.writes.size(), 2u);
  for (const PrefChanges& w : step.writes) {
    EXPECT_TRUE(w.deleteAll);
    ASSERT_EQ(w.keys.size(), 2u);  // the write before the wipe went with it
    EXPECT_EQ(w.keys.at("Tutorial"), engine::PrefValue(0));
    EXPECT_FALSE(w.keys.at("Gem").has_value());
  }
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(step.writes.size(), 2u) << "nothing pending, nothing written";
}

TEST(MapPrefStore, DeletingAKeyItCannotReadStillReachesTheBackend) {
  // A damaged row reads as absent; deleting its key must still remove the row.
  RecordingStep step;
  engine::MapPrefStore store(&step);
  store.DeleteKey("Coin");
  ASSERT_TRUE(store.Save());
  ASSERT_EQ(step.writes.size(), 1u);
  EXPECT_EQ(step.writes[0].keys.count("Coin"), 1u);
}

TEST(MemoryPrefStore, LosingUnsavedChangesGoesBackToTheLastSave) {
  engine::MemoryPrefStore store;
  store.SetInt("Coin", 1);
  store.SetInt("Gem", 2);
  ASSERT_TRUE(store.Save());
  store.SetInt("Coin", 5);
  store.DeleteKey("Gem");
  EXPECT_EQ(store.Saved().GetInt("Coin", 0), 1);
  store.LoseUnsaved();
  EXPECT_EQ(store.GetInt("Coin", 0), 1);
  EXPECT_EQ(store.GetInt("Gem", 0), 2);
  EXPECT_FALSE(store.HasPendingChanges());
}

}  // namespace
