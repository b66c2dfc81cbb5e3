/*
 * Checks stopping: from outside, by owner, by the routine itself, by another routine, from a
 * destructor and through the scheduler's own destruction. A suspended routine is destroyed at
 * once, so its Sentinel logs inside the Stop call, while a running one goes on to its next await.
 * The order in which routines are started matters in several tests, because it decides who resumes
 * first in a tick.
 */
#include "routine_test_support.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// The name is taken by value so that it is copied into the frame; a reference to the caller's
// temporary would dangle after the first suspension.
Routine Waiter(std::vector<std::string>* ev, std::string name, float wait) {
  Sentinel s{ev, name};
  co_await WaitForSeconds{wait};
  ev->push_back(name + " resumed");
}

TEST_F(RoutineTest, StopWhileSuspendedRunsDestructorsAtOnceAndNeverResumes) {
  RoutineHandle h = scheduler.Start(Waiter(&events, "a", 1));
  scheduler.Stop(h);
  EXPECT_THAT(events, ElementsAre("~a"));
  EXPECT_FALSE(scheduler.IsRunning(h));
  scheduler.Tick(5, 5);
  EXPECT_THAT(events, ElementsAre("~a"));
  scheduler.Stop(h);  // stale handles are harmless
  scheduler.Stop(RoutineHandle{});
}

TEST_F(RoutineTest, StopOwnerStopsOnlyThatOwnersRoutines) {
  // Only the addresses matter, as owner keys. The values are never read.
  int ownerA = 0, ownerB = 0;
  RoutineHandle a1 = scheduler.Start(Waiter(&events, "a1", 1), &ownerA);
  RoutineHandle a2 = scheduler.Start(Waiter(&events, "a2", 1), &ownerA);
  RoutineHandle b = scheduler.Start(Waiter(&events, "b", 1), &ownerB);
  RoutineHandle loose = scheduler.Start(Waiter(&events, "loose", 1));
  scheduler.StopOwner(&ownerA);
  // A null owner matches nothing, not even the routine started without one.
  scheduler.StopOwner(nullptr);
  EXPECT_THAT(events, ElementsAre("~a1", "~a2"));
  EXPECT_FALSE(scheduler.IsRunning(a1));
  EXPECT_FALSE(scheduler.IsRunning(a2));
  EXPECT_TRUE(scheduler.IsRunning(b));
  EXPECT_TRUE(scheduler.IsRunning(loose));
}

Routine StopsItself(RoutineScheduler* s, RoutineHandle* self, std::vector<std::string>* ev) {
  Sentinel guard{ev, "self"};
  // Gives Start time to return and fill in the handle that self points to; before that there would
  // be nothing to stop.
  co_await NextFrame{};
  s->Stop(*self);
  ev->push_back("after stop");  // runs: the stop lands at the next suspension
  // The condition is already true and would let the routine go straight on, so only the pending
  // stop can end it here.
  co_await WaitUntil{[] { return true; }};
  ev->push_back("never");
}

TEST_F(RoutineTest, ARoutineStoppingItselfEndsAtItsNextAwait) {
  RoutineHandle h;
  h = scheduler.Start(StopsItself(&scheduler, &h, &events));
  scheduler.Tick(0.1f, 0.1f);
  EXPECT_THAT(events, ElementsAre("after stop", "~self"));
  EXPECT_FALSE(scheduler.IsRunning(h));
  EXPECT_EQ(scheduler.ActiveCount(), 0);
}

Routine StartsAnother(RoutineScheduler* s, std::vector<std::string>* ev, RoutineHandle* started) {
  co_await NextFrame{};
  ev->push_back("outer");
  *started = s->Start(Waiter(ev, "inner", 0.1f));
  ev->push_back("outer after start");
}

TEST_F(RoutineTest, ARoutineStartedFromARoutineRunsAtOnceAndIsTickedFromTheNextTick) {
  RoutineHandle inner;
  scheduler.Start(StartsAnother(&scheduler, &events, &inner));
  scheduler.Tick(1, 1);  // resumes outer; the big dt must not reach inner's fresh wait
  EXPECT_THAT(events, ElementsAre("outer", "outer after start"));
  EXPECT_TRUE(scheduler.IsRunning(inner));
  scheduler.Tick(0.1f, 0.1f);
  EXPECT_THAT(events, ElementsAre("outer", "outer after start", "inner resumed", "~inner"));
}

Routine StopsOther(RoutineScheduler* s, RoutineHandle* other, std::vector<std::string>* ev) {
  co_await NextFrame{};
  s->Stop(*other);
  ev->push_back("stopper");
}

TEST_F(RoutineTest, StoppingARoutineDueInTheSameTickKeepsItFromResuming) {
  RoutineHandle victim;
  scheduler.Start(StopsOther(&scheduler, &victim, &events));
  // Started second, with a wait of 0, so it is due in the same tick but after the stopper. The
  // stopper reads the handle through a pointer because it is only assigned now.
  victim = scheduler.Start(Waiter(&events, "victim", 0));
  scheduler.Tick(0.1f, 0.1f);
  // "~victim" comes first because Stop destroys the frame before it returns to the stopper.
  EXPECT_THAT(events, ElementsAre("~victim", "stopper"));
}

struct StopOnDestroy {
  RoutineScheduler* scheduler;
  RoutineHandle other;
  // Calls Stop from inside another Stop, so the scheduler must cope with its routines changing
  // while it destroys one.
  ~StopOnDestroy() { scheduler->Stop(other); }
};

Routine GuardedWaiter(RoutineScheduler* s, RoutineHandle other) {
  StopOnDestroy guard{s, other};
  co_await WaitForSeconds{10};
}

TEST_F(RoutineTest, ADestructorRunByAStopMayStopAnotherRoutine) {
  RoutineHandle b = scheduler.Start(Waiter(&events, "b", 10));
  RoutineHandle a = scheduler.Start(GuardedWaiter(&scheduler, b));
  scheduler.Stop(a);
  EXPECT_THAT(events, ElementsAre("~b"));
  EXPECT_EQ(scheduler.ActiveCount(), 0);
}

TEST_F(RoutineTest, DestroyingTheSchedulerDestroysSuspendedRoutines) {
  // Declared outside the block because the sentinels write to it while the scheduler is being
  // destroyed.
  std::vector<std::string> ev;
  {
    RoutineScheduler local;
    local.Start(Waiter(&ev, "x", 1));
    local.Start(Waiter(&ev, "y", 1));
  }
  EXPECT_THAT(ev, ElementsAre("~x", "~y"));
}

TEST_F(RoutineTest, CurrentFollowsSetCurrentAndForgetsADestroyedScheduler) {
  EXPECT_EQ(&RoutineScheduler::Current(), &scheduler);
  {
    RoutineScheduler other;
    // The destructor of other must clear this pointer, or Current would refer to a dead object
    // after the block.
    RoutineScheduler::SetCurrent(&other);
    EXPECT_EQ(&RoutineScheduler::Current(), &other);
  }
  EXPECT_FALSE(RoutineScheduler::HasCurrent()) << "forgotten, and no hidden scheduler takes its place";
#ifndef NDEBUG
  EXPECT_DEATH(RoutineScheduler::Current(), "no routine scheduler");
#endif
}

}  // namespace
}  // namespace engine::test
