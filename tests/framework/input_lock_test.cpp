/*
 * Checks a lock that stays on while at least one named hold is outstanding. A hold ends by
 * explicit release, by leaving scope, by being assigned over or by the lock being cleared, after
 * which a further release has no effect. Callbacks can carry a shared hold, which ends with its
 * last copy. The reporting test covers a lock that stays held: it is logged and counted, but not
 * released.
 */
#include "framework/input_lock.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/base/log.h"

namespace {

TEST(InputLock, OverlappingHoldsKeepTheLockUntilTheLastLetsGo) {
  InputLock lock;
  EXPECT_FALSE(lock);
  InputLock::Hold zoom = lock.Take("zoom");
  {
    InputLock::Hold meal = lock.Take("meal");
    EXPECT_EQ(lock.Owners(), (std::vector<std::string>{"zoom", "meal"}));
    zoom.Release();
    EXPECT_TRUE(lock) << "the meal still holds";
    zoom.Release();
    EXPECT_TRUE(lock) << "a second release lets go of nothing more";
  }
  EXPECT_FALSE(lock) << "the meal's hold went with its scope";
  EXPECT_TRUE(lock.Owners().empty());
}

TEST(InputLock, AMovedHoldLetsGoOnceWhereverItEnds) {
  InputLock lock;
  InputLock::Hold first = lock.Take("first");
  InputLock::Hold moved = std::move(first);
  first.Release();
  EXPECT_TRUE(lock) << "the moved-from hold holds nothing";
  InputLock::Hold other = lock.Take("other");
  // Two holds are live here, so the assignment must both end "other" and take over "first"; losing
  // track of either would change the owner list.
  other = std::move(moved);
  EXPECT_EQ(lock.Owners(), (std::vector<std::string>{"first"})) << "assigning over a hold lets go of it";
  other = InputLock::Hold();
  EXPECT_FALSE(lock);
}

TEST(InputLock, ASharedHoldLetsGoWithTheLastCallbackCarryingIt) {
  InputLock lock;
  std::function<void()> completion, copy;
  {
    InputLock::Shared hold = lock.Share("an animation");
    completion = [hold] {};
    copy = completion;
  }
  // The local hold ended with the block, leaving the two callbacks as its carriers; clearing them
  // one by one shows which drop ends it.
  completion = nullptr;
  EXPECT_TRUE(lock) << "one copy still carries it";
  copy = nullptr;
  EXPECT_FALSE(lock) << "a completion dropped unrun does not leave the lock held";

  InputLock::Shared hold = lock.Share("a toilet visit");
  completion = [hold] { hold->Release(); };
  completion();
  EXPECT_FALSE(lock) << "released where the action ends, though the callback lives on";
}

TEST(InputLock, ClearEndsEveryHoldAndTheirLaterReleasesAreNothing) {
  InputLock lock;
  InputLock::Hold before = lock.Take("before");
  lock = true;
  lock = true;
  // The count is "before" plus the lock's own hold: 1 + 1 = 2, though true was assigned twice.
  EXPECT_EQ(lock.Owners().size(), 2u) << "one hold of the lock's own, however often it is set";
  lock = false;
  EXPECT_FALSE(lock);
  EXPECT_FALSE(before.Held());
  InputLock::Hold after = lock.Take("after");
  before.Release();
  EXPECT_TRUE(after.Held()) << "an ended hold cannot let go of a newer one";
  EXPECT_TRUE(lock);
}

TEST(InputLock, AStuckLockIsLoggedWithItsOwnersAndCounted) {
  engine::ScopedLog log;
  InputLock lock;
  InputLock::Hold a = lock.Take("the cat's meal");
  InputLock::Hold b = lock.Take("the zoom");
  lock.ReportStuck("Character");
  EXPECT_EQ(lock.StuckReports(), 1);
  EXPECT_EQ(lock.LastStuckReport(), "Character: the input lock stays held with nothing going on (held by the cat's meal, the zoom)");
  ASSERT_FALSE(log.log().Entries().empty());
  EXPECT_EQ(log.log().Entries().back().level, engine::LogLevel::Error);
  EXPECT_TRUE(lock) << "reported, not released";
}

}  // namespace
