/*
 * Checks routines that await other routines. A child runs inside its parent's wait, and when it
 * ends the parent goes on without waiting for another tick. Start and Tick drive the chain, while
 * the event list records steps and destructors in order. Stopping the outer handle ends the whole
 * chain.
 */
#include "routine_test_support.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

Routine Child(std::vector<std::string>* ev, float wait) {
  Sentinel s{ev, "child"};
  ev->push_back("child start");
  co_await WaitForSeconds{wait};
  ev->push_back("child end");
}

Routine Parent(std::vector<std::string>* ev) {
  Sentinel s{ev, "parent"};
  ev->push_back("parent start");
  co_await Child(ev, 0.5f);
  ev->push_back("parent after child");
  co_await WaitForSeconds{0.5f};
  ev->push_back("parent end");
}

TEST_F(RoutineTest, AnAwaitedRoutineRunsToItsEndBeforeTheParentGoesOnInTheSameTick) {
  RoutineHandle h = scheduler.Start(Parent(&events));
  EXPECT_THAT(events, ElementsAre("parent start", "child start"));
  scheduler.Tick(0.25f, 0.25f);
  EXPECT_EQ(events.size(), 2u);
  // The two ticks add up to the child's 0.5 seconds. The child ends and is destroyed before the
  // parent logs its next step, and the parent's own wait then starts from zero.
  scheduler.Tick(0.25f, 0.25f);
  EXPECT_THAT(events, ElementsAre("parent start", "child start", "child end", "~child", "parent after child"));
  scheduler.Tick(0.5f, 0.5f);
  EXPECT_THAT(events, ElementsAre("parent start", "child start", "child end", "~child", "parent after child",
                                  "parent end", "~parent"));
  EXPECT_FALSE(scheduler.IsRunning(h));
}

TEST_F(RoutineTest, AChildThatNeverWaitsLetsTheParentContinueAtOnce) {
  auto quick = [](std::vector<std::string>* ev) -> Routine {
    ev->push_back("quick");
    co_return;
  };
  // Captures nothing: the list and the child function come in as parameters, which are copied into
  // the coroutine frame. The captureless quick converts to the plain function pointer.
  auto parent = [](std::vector<std::string>* ev, Routine (*q)(std::vector<std::string>*)) -> Routine {
    co_await q(ev);
    co_await q(ev);
    ev->push_back("parent");
  };
  scheduler.Start(parent(&events, quick));
  EXPECT_THAT(events, ElementsAre("quick", "quick", "parent"));
  // Nothing ever suspended, so the routine had already finished when Start returned.
  EXPECT_EQ(scheduler.ActiveCount(), 0);
}

// Depth 2 awaits depth 1, which awaits depth 0. Only the innermost waits on time, and the others
// are suspended on their child.
Routine Deep(std::vector<std::string>* ev, int depth) {
  Sentinel s{ev, std::to_string(depth)};
  if (depth == 0) {
    co_await WaitForSeconds{10};
    co_return;
  }
  co_await Deep(ev, depth - 1);
}

TEST_F(RoutineTest, StoppingANestedChainDestroysTheInnermostFrameFirst) {
  RoutineHandle h = scheduler.Start(Deep(&events, 2));
  scheduler.Tick(1, 1);
  // One of the ten seconds has passed, so the sentinels are all still alive and have logged
  // nothing.
  EXPECT_TRUE(events.empty());
  scheduler.Stop(h);
  EXPECT_THAT(events, ElementsAre("~0", "~1", "~2"));
  EXPECT_FALSE(scheduler.IsRunning(h));
}

TEST_F(RoutineTest, ANamedRoutineCanBeAwaitedAndAnEmptyOneIsSkipped) {
  auto parent = [](std::vector<std::string>* ev) -> Routine {
    Routine r = Child(ev, 0.1f);
    co_await r;
    co_await r;  // already consumed: nothing to wait for
    Routine none;
    co_await none;
    ev->push_back("parent");
  };
  scheduler.Start(parent(&events));
  scheduler.Tick(0.1f, 0.1f);
  EXPECT_THAT(events, ElementsAre("child start", "child end", "~child", "parent"));
}

TEST_F(RoutineTest, ARoutineThatIsNeverStartedFreesItsFrame) {
  {
    // Calling a coroutine only creates its frame here; "child start" would be logged once it is
    // started or awaited.
    Routine r = Child(&events, 1);
    EXPECT_TRUE(r.Valid());
  }
  // The body never ran, so its local was never built; the frame itself is freed (checked by ASan).
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace engine::test
