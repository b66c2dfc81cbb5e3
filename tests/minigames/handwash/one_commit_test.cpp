// The day's hand washing: the chore marked done and its coin reach the disk in one commit, so a
// kill between them never keeps the chore without the coin, nor a coin that can be earned twice.
#include <gtest/gtest.h>

#include "one_commit.h"
#include "minigames/handwash/wash_hand_fixture.h"

namespace {

one_commit::Played WashBothPaws(int killAfter) {
  WashScene s;
  EXPECT_TRUE(GameState::Current().Chores().IsHand());
  s.Rub({s.OnPaw(true), s.OnPaw(false)});
  s.view->ButtonWash();
  s.Lower(true);
  one_commit::Played p;
  one_commit::KillAt(s.store, killAfter, p);
  s.Lower(false);
  s.Step();
  one_commit::Done(s.store, p);
  EXPECT_FALSE(GameState::Current().Chores().IsHand()) << "paid";
  return p;
}

TEST(OneCommit, TheDaysCoinAndTheChoreDoneAreWholeOrAbsent) { one_commit::ExpectWholeOrAbsent(WashBothPaws); }

}  // namespace
