/*
 * Checks on which scheduler call each kind of wait lets a routine go on. Each test starts
 * coroutines on the fixture's scheduler and then plays the engine's part by hand: Tick takes the
 * game-time step and the real-time step, and EndOfFrame closes the frame. Routines report through
 * pointers to the event list or to the test's locals, so an assertion between two calls pins a
 * resumption to one of them. The coroutine lambdas take those pointers as parameters, because
 * parameters are copied into the coroutine frame while captures stay in the lambda object.
 */
#include <ostream>
#include <vector>

#include "routine_test_support.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// The wait is taken by value so that the coroutine frame owns it; a reference to the caller's
// temporary would dangle once the statement that starts the routine has ended.
Routine WaitThenMark(WaitForSeconds wait, bool* done) {
  co_await wait;
  *done = true;
}

TEST_F(RoutineTest, StartRunsSynchronouslyUpToTheFirstWait) {
  auto body = [](std::vector<std::string>* ev) -> Routine {
    ev->push_back("before");
    co_await WaitForSeconds{1};
    ev->push_back("after");
  };
  RoutineHandle h = scheduler.Start(body(&events));
  EXPECT_THAT(events, ElementsAre("before"));
  EXPECT_TRUE(scheduler.IsRunning(h));
  EXPECT_EQ(scheduler.ActiveCount(), 1);
}

TEST_F(RoutineTest, ARoutineThatNeverWaitsIsDoneWhenStartReturns) {
  auto body = [](std::vector<std::string>* ev) -> Routine {
    ev->push_back("ran");
    // With no co_await in the body, this is what makes the lambda a coroutine rather than a plain
    // function that returns no Routine.
    co_return;
  };
  RoutineHandle h = scheduler.Start(body(&events));
  EXPECT_THAT(events, ElementsAre("ran"));
  EXPECT_FALSE(scheduler.IsRunning(h));
  EXPECT_EQ(scheduler.ActiveCount(), 0);
}

struct SecondsCase {
  float wait;
  std::vector<float> dts;
  int resumesOnTick;  // 1-based; 0 = still waiting after all ticks
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SecondsCase; otherwise a failing case is printed as raw bytes.
void PrintTo(const SecondsCase& c, std::ostream* os) {
  *os << "wait " << c.wait << " over " << c.dts.size() << " ticks";
}

// RoutineTest derives from the plain Test class, so the parameter interface is mixed in here to
// make it usable with TEST_P.
class WaitForSecondsTiming : public RoutineTest, public ::testing::WithParamInterface<SecondsCase> {};

TEST_P(WaitForSecondsTiming, ResumesOnTheFirstTickWhoseSumReachesTheWait) {
  const SecondsCase& c = GetParam();
  bool done = false;
  scheduler.Start(WaitThenMark(WaitForSeconds{c.wait}, &done));
  int resumedAt = 0;
  for (std::size_t i = 0; i < c.dts.size(); ++i) {
    scheduler.Tick(c.dts[i], c.dts[i]);
    // Ticks go on after the wait has ended, so just the first one is kept. For 0.5 s over ticks of
    // 0.2 s the sums are 0.2, 0.4 and 0.6, which gives 3.
    if (done && resumedAt == 0) resumedAt = int(i) + 1;
  }
  EXPECT_EQ(resumedAt, c.resumesOnTick);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WaitForSecondsTiming,
    ::testing::Values(SecondsCase{0.5f, {0.25f, 0.25f, 0.25f}, 2},
                      SecondsCase{0.5f, {0.2f, 0.2f, 0.2f}, 3},
                      SecondsCase{0.3f, {0.1f, 0.1f, 0.1f, 0.1f}, 3},  // float sums must not miss by a hair
                      SecondsCase{1.0f, std::vector<float>(10, 0.1f), 10},
                      SecondsCase{0.5f, {2.0f}, 1},
                      SecondsCase{0.0f, {0.0f}, 1},                    // a zero wait still yields one frame
                      SecondsCase{-1.0f, {0.0f}, 1},
                      SecondsCase{0.5f, {0.0f, 0.0f, 0.0f}, 0}));

TEST_F(RoutineTest, GameTimeWaitsStandStillAtTimeScaleZeroButRealTimeWaitsDoNot) {
  auto wait = [](std::vector<std::string>* ev) -> Routine {
    co_await WaitForSeconds{1};
    ev->push_back("game");
  };
  auto real = [](std::vector<std::string>* ev) -> Routine {
    co_await WaitForSecondsRealtime{1};
    ev->push_back("real");
  };
  scheduler.Start(wait(&events));
  scheduler.Start(real(&events));
  // Real time adds up to 2 s here, past its 1 s wait, while game time stays at 0.
  for (int i = 0; i < 4; ++i) scheduler.Tick(0.0f, 0.5f);
  EXPECT_THAT(events, ElementsAre("real"));
  scheduler.Tick(1.0f, 1.0f);
  EXPECT_THAT(events, ElementsAre("real", "game"));
}

TEST_F(RoutineTest, ACachedConstWaitCanBeAwaitedRepeatedlyByManyRoutines) {
  static const WaitForSeconds kHalf{0.5f};
  auto twice = [](int* count) -> Routine {
    // Both routines await this one const object at the same time, so elapsed time has to be kept
    // per wait and not in the object.
    co_await kHalf;
    ++*count;
    co_await kHalf;
    ++*count;
  };
  int a = 0, b = 0;
  scheduler.Start(twice(&a));
  scheduler.Start(twice(&b));
  scheduler.Tick(0.5f, 0.5f);
  EXPECT_EQ(a + b, 2);
  scheduler.Tick(0.5f, 0.5f);
  EXPECT_EQ(a + b, 4);
  EXPECT_EQ(scheduler.ActiveCount(), 0);
}

TEST_F(RoutineTest, WaitsBegunDuringATickCountFromTheNextTick) {
  auto chain = [](std::vector<std::string>* ev) -> Routine {
    co_await WaitForSeconds{0.5f};
    ev->push_back("first");
    co_await WaitForSeconds{0.5f};
    ev->push_back("second");
  };
  scheduler.Start(chain(&events));
  scheduler.Tick(0.75f, 0.75f);  // the extra 0.25 s is not carried into the second wait
  EXPECT_THAT(events, ElementsAre("first"));
  // This would reach 0.5 s if the surplus of the first tick counted; without it the second wait
  // stands at 0.25 s.
  scheduler.Tick(0.25f, 0.25f);
  EXPECT_THAT(events, ElementsAre("first"));
  scheduler.Tick(0.25f, 0.25f);
  EXPECT_THAT(events, ElementsAre("first", "second"));
}

TEST_F(RoutineTest, EndOfFrameWaitersResumeAfterTheFramesTickAndUpdates) {
  auto eof = [](std::vector<std::string>* ev) -> Routine {
    ev->push_back("start");
    co_await WaitForEndOfFrame{};
    ev->push_back("end of frame 1");
    // Begun inside the end-of-frame phase, this wait must not end in that same phase, or "end of
    // frame 2" would come before "update 2".
    co_await WaitForEndOfFrame{};
    ev->push_back("end of frame 2");
  };
  scheduler.Start(eof(&events));
  scheduler.Tick(0.1f, 0.1f);
  events.push_back("update 1");
  scheduler.EndOfFrame();
  scheduler.Tick(0.1f, 0.1f);
  events.push_back("update 2");
  scheduler.EndOfFrame();
  EXPECT_THAT(events, ElementsAre("start", "update 1", "end of frame 1", "update 2", "end of frame 2"));
}

TEST_F(RoutineTest, AnEndOfFrameWaitBegunInTheEndOfFramePhaseWaitsForTheNextFrame) {
  auto starter = [](RoutineScheduler* s, std::vector<std::string>* ev) -> Routine {
    co_await WaitForEndOfFrame{};
    // This lambda object is gone when the outer routine finishes, while its coroutine is still
    // suspended. It may therefore capture nothing and gets the list as a parameter.
    auto inner = [](std::vector<std::string>* e) -> Routine {
      co_await WaitForEndOfFrame{};
      e->push_back("inner");
    };
    s->Start(inner(ev));
    ev->push_back("outer");
  };
  scheduler.Start(starter(&scheduler, &events));
  scheduler.EndOfFrame();
  EXPECT_THAT(events, ElementsAre("outer"));
  scheduler.EndOfFrame();
  EXPECT_THAT(events, ElementsAre("outer", "inner"));
}

TEST_F(RoutineTest, NextFrameResumesOnTheFollowingTickOnly) {
  auto frames = [](std::vector<std::string>* ev) -> Routine {
    co_await NextFrame{};
    ev->push_back("a");
    co_await NextFrame{};
    ev->push_back("b");
  };
  scheduler.Start(frames(&events));
  scheduler.EndOfFrame();
  EXPECT_TRUE(events.empty());
  scheduler.Tick(0, 0);  // time scale 0 still moves frames on
  EXPECT_THAT(events, ElementsAre("a"));
  scheduler.Tick(0, 0);
  EXPECT_THAT(events, ElementsAre("a", "b"));
}

TEST_F(RoutineTest, WaitUntilChecksOncePerTickAndSkipsTheWaitWhenAlreadyTrue) {
  bool flag = false;
  int checks = 0;
  auto body = [](bool* f, int* n, std::vector<std::string>* ev) -> Routine {
    co_await WaitUntil{[f, n] {
      ++*n;
      return *f;
    }};
    ev->push_back("until");
    // The condition already holds, so the routine does not suspend and both events appear in the
    // same tick.
    co_await WaitUntil{[] { return true; }};
    ev->push_back("no wait");
  };
  scheduler.Start(body(&flag, &checks, &events));
  EXPECT_EQ(checks, 1);
  scheduler.Tick(0.1f, 0.1f);
  scheduler.Tick(0.1f, 0.1f);
  EXPECT_EQ(checks, 3);
  EXPECT_TRUE(events.empty());
  flag = true;
  scheduler.EndOfFrame();  // conditions are only checked in the update phase
  EXPECT_TRUE(events.empty());
  scheduler.Tick(0.1f, 0.1f);
  EXPECT_THAT(events, ElementsAre("until", "no wait"));
}

TEST_F(RoutineTest, WaitWhileResumesOnceTheConditionStopsHolding) {
  int left = 3;
  auto body = [](int* l, std::vector<std::string>* ev) -> Routine {
    // The condition counts its own calls down from 3: Start leaves 2, the first tick 1, and the
    // second 0, which ends the wait. An extra check anywhere would end it a tick early.
    co_await WaitWhile{[l] { return --*l > 0; }};
    ev->push_back("done");
  };
  scheduler.Start(body(&left, &events));
  scheduler.Tick(0, 0);
  EXPECT_TRUE(events.empty());
  scheduler.Tick(0, 0);
  EXPECT_THAT(events, ElementsAre("done"));
}

}  // namespace
}  // namespace engine::test
