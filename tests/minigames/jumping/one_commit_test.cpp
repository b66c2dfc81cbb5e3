// The end of a run: its coins and its new best reach the disk in one commit, so a kill between
// them never keeps the record without the pay, nor the pay without the record.
#include <gtest/gtest.h>

#include "minigames/jumping/jumping_fixture.h"
#include "one_commit.h"

namespace {

one_commit::Played EndARecordRun(int killAfter) {
  JumpScene s;
  s.Good(10);
  s.Wrong();
  s.Run(3.1f);
  one_commit::Played p;
  one_commit::KillAt(s.store, killAfter, p);
  s.game->ButtonNoThanks();
  one_commit::Done(s.store, p);
  EXPECT_EQ(s.game->CurrentState(), Jumping::GameController::State::Ended);
  return p;
}

TEST(OneCommit, TheRunsCoinsAndItsRecordAreWholeOrAbsent) { one_commit::ExpectWholeOrAbsent(EndARecordRun); }

}  // namespace
