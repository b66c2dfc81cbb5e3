/*
 * Checks that an exception thrown inside a routine ends that routine, is logged as one error and
 * does not escape Start or Tick. Routines note their progress in a shared event list, where a
 * Sentinel adds "~name" when it is destroyed, so the order of entries shows when each frame was
 * unwound.
 */
#include <stdexcept>

#include "routine_test_support.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

Routine ThrowsAfterWait(std::vector<std::string>* ev) {
  Sentinel s{ev, "thrower"};
  co_await WaitForSeconds{0.5f};
  throw std::runtime_error("boom");
}

Routine Steady(std::vector<std::string>* ev) {
  co_await WaitForSeconds{0.5f};
  ev->push_back("steady");
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutineAndIsLogged) {
  RoutineHandle bad = scheduler.Start(ThrowsAfterWait(&events));
  scheduler.Start(Steady(&events));
  // Both waits end in this tick. The thrower was started first and fails first, yet the other
  // routine still resumes.
  EXPECT_NO_THROW(scheduler.Tick(0.5f, 0.5f));
  EXPECT_THAT(events, ElementsAre("~thrower", "steady"));
  EXPECT_FALSE(scheduler.IsRunning(bad));
  ASSERT_EQ(ErrorCount(), 1);
  EXPECT_NE(log.Entries().back().message.find("boom"), std::string::npos);
}

TEST_F(RoutineTest, AnExceptionBeforeTheFirstWaitDoesNotEscapeStart) {
  auto body = [](std::vector<std::string>* ev) -> Routine {
    Sentinel s{ev, "early"};
    throw std::logic_error("early");
    // Never reached, but it makes the lambda a coroutine. Without it the throw would happen in the
    // call to body, before Start has a routine to run.
    co_return;
  };
  RoutineHandle h;
  EXPECT_NO_THROW(h = scheduler.Start(body(&events)));
  EXPECT_FALSE(scheduler.IsRunning(h));
  EXPECT_THAT(events, ElementsAre("~early"));
  EXPECT_EQ(ErrorCount(), 1);
}

TEST_F(RoutineTest, AnExceptionInAnAwaitedChildEndsTheWholeRoutine) {
  auto parent = [](std::vector<std::string>* ev) -> Routine {
    Sentinel s{ev, "parent"};
    // The child's exception comes out of this await, so the parent unwinds after the child and the
    // failure is logged once, not once per level.
    co_await ThrowsAfterWait(ev);
    ev->push_back("never");
  };
  RoutineHandle h = scheduler.Start(parent(&events));
  EXPECT_NO_THROW(scheduler.Tick(0.5f, 0.5f));
  EXPECT_THAT(events, ElementsAre("~thrower", "~parent"));
  EXPECT_FALSE(scheduler.IsRunning(h));
  EXPECT_EQ(ErrorCount(), 1);
}

TEST_F(RoutineTest, AConditionThatThrowsDuringTickEndsItsRoutine) {
  int calls = 0;
  auto body = [](int* n, std::vector<std::string>* ev) -> Routine {
    Sentinel s{ev, "waiter"};
    co_await WaitUntil{[n]() -> bool {
      // The first check answers false, so the routine suspends; the second, made by Tick, throws
      // from the condition rather than from the body.
      if (++*n > 1) throw std::runtime_error("bad condition");
      return false;
    }};
  };
  RoutineHandle h = scheduler.Start(body(&calls, &events));
  EXPECT_NO_THROW(scheduler.Tick(0.1f, 0.1f));
  EXPECT_FALSE(scheduler.IsRunning(h));
  EXPECT_THAT(events, ElementsAre("~waiter"));
  EXPECT_EQ(ErrorCount(), 1);
}

}  // namespace
}  // namespace engine::test
