// The one store over any save step: what it hands to the step, and what it keeps when the step
// fails.
#include "platform/store/map_pref_store.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/store/memory_pref_store.h"
#include "platform/store/pref_transaction.h"

namespace {

using engine::PrefChanges;

// Records every write and refuses them while `refuse` is set.
struct RecordingStep final : engine::PrefSaveStep {
  // The changes are recorded before the answer is given, so refused attempts are in `writes` too.
  // Tests can then compare what was offered the first time with what is offered again.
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
  // Coin comes in through Load, so it counts as already saved. That is why it is missing from the
  // change sets below, although the wipe deletes it.
  store.Load([] {
    engine::PrefMap m;
    m.Set("Coin", 450);
    return m;
  }());
  store.SetInt("Level", 1);
  // The wipe drops the pending Level and sets deleteAll. What follows is kept on top of it:
  // Tutorial as a value, Gem as a deletion, which makes the two keys expected below.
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

  // One refused attempt and one accepted one. Both must carry the same changes, so the loop checks
  // them alike.
  ASSERT_EQ(step.writes.size(), 2u);
  for (const PrefChanges& w : step.writes) {
    EXPECT_TRUE(w.deleteAll);
    ASSERT_EQ(w.keys.size(), 2u);  // the write before the wipe went with it
    EXPECT_EQ(w.keys.at("Tutorial"), engine::PrefValue(0));
    // A key without a value means "delete this key", unlike the stored 0 of Tutorial.
    EXPECT_FALSE(w.keys.at("Gem").has_value());
  }
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(step.writes.size(), 2u) << "nothing pending, nothing written";
}

TEST(MapPrefStore, DeletingAKeyItCannotReadStillReachesTheBackend) {
  // A damaged row reads as absent; deleting its key must still remove the row.
  RecordingStep step;
  engine::MapPrefStore store(&step);
  // Nothing was loaded, so the store does not know Coin. It must record the deletion anyway and
  // not drop it as a change without effect.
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
  // Saved() shows the state of the last Save, while plain reads already see the 5.
  EXPECT_EQ(store.Saved().GetInt("Coin", 0), 1);
  store.LoseUnsaved();
  EXPECT_EQ(store.GetInt("Coin", 0), 1);
  EXPECT_EQ(store.GetInt("Gem", 0), 2);
  EXPECT_FALSE(store.HasPendingChanges());
}

TEST(MapPrefStore, ATransactionCommitsEverySaveInsideItOnceAtItsOutermostEnd) {
  RecordingStep step;
  engine::MapPrefStore store(&step);
  {
    // While this object lives, Save returns true but hands nothing to the step. The commit happens
    // when the outermost transaction goes out of scope.
    engine::PrefTransaction meal(store);
    store.SetInt("Food_Pizza", 1);
    EXPECT_TRUE(store.Save());
    {
      engine::PrefTransaction levelUp(store);
      store.SetInt("Level", 1);
      EXPECT_TRUE(store.Save());
      store.SetInt("Coin", 460);
      EXPECT_TRUE(store.Save());
    }
    EXPECT_TRUE(step.writes.empty()) << "a nested end commits nothing";
    EXPECT_EQ(store.GetInt("Level", 0), 1) << "reads see the writes at once";
    // Written after the inner transaction ended, but still part of the outer one, so it goes out
    // in the same commit.
    store.SetFloat("Exp", 2.5f);
    store.Save();
  }
  ASSERT_EQ(step.writes.size(), 1u);
  // Food_Pizza, Level, Coin and Exp, gathered from both levels. The count of 4 below is a
  // different one: Save was called once before, twice inside and once after the inner transaction.
  EXPECT_EQ(step.writes[0].keys.size(), 4u);
  EXPECT_EQ(store.SaveCount(), 4) << "the commit at the end is not a call of Save";
  EXPECT_FALSE(store.HasPendingChanges());
}

TEST(MapPrefStore, ATransactionWithoutASaveLeavesItsWritesPendingAsBefore) {
  RecordingStep step;
  engine::MapPrefStore store(&step);
  {
    engine::PrefTransaction settings(store);
    store.SetInt("KEY_SOUND", 0);  // a bool setting: it waits for the next flushing write
  }
  EXPECT_TRUE(step.writes.empty());
  EXPECT_TRUE(store.HasPendingChanges());
}

TEST(MapPrefStore, AFailedCommitAtTheEndKeepsTheWholeActionForTheNextSave) {
  RecordingStep step;
  engine::MapPrefStore store(&step);
  step.refuse = true;
  // Begin and end are called directly here because the test needs the result of EndTransaction,
  // which a scope object's destructor cannot return.
  store.BeginTransaction();
  store.SetInt("Gem", 5);
  store.Save();
  store.SetInt("Coin", 1450);
  store.Save();
  EXPECT_FALSE(store.EndTransaction());
  EXPECT_TRUE(store.HasPendingChanges());
  step.refuse = false;
  store.SetInt("Level", 2);
  ASSERT_TRUE(store.Save());
  // The first write is the refused commit, the second the later Save. That one carries Gem and
  // Coin from the action and Level from after it, hence three keys.
  ASSERT_EQ(step.writes.size(), 2u);
  EXPECT_EQ(step.writes[1].keys.size(), 3u) << "the kept action goes whole, with what came after it";
}

TEST(MemoryPrefStore, AKilledStoreKeepsWhatItsLastCommitsLeft) {
  engine::MemoryPrefStore store;
  // One commit goes through and later ones fail. Coin 1 is therefore saved, while Coin 2 stays in
  // memory and is not counted by Commits().
  store.KillAfterCommits(1);
  store.SetInt("Coin", 1);
  EXPECT_TRUE(store.Save());
  store.SetInt("Coin", 2);
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(store.Saved().GetInt("Coin", 0), 1);
  EXPECT_EQ(store.GetInt("Coin", 0), 2);
  EXPECT_EQ(store.Commits(), 1);
}

}  // namespace
