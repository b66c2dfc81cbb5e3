// The frame loop drives tweens, delayed calls and routines with the right clocks, and nothing
// keeps running on an object or component that has gone.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/scene/component.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Adding 0.5 rounds to the nearest frame count, because the division may land just below a whole
// number: 0.25 s gives 15 steps and 1.05 s gives 63.
void RunFor(Engine& eng, float seconds) {
  for (int i = 0, n = int(seconds / kDt + 0.5f); i < n; ++i) eng.Step(kDt);
}

// Both pointers are borrowed from the test and must be set before Loop counts its first step. The
// locals they point to have to outlive the routine.
struct Waiter : Component {
  int* steps = nullptr;
  bool* unwound = nullptr;
  // Sits in the coroutine's frame, so its destructor runs when that frame is destroyed. Loop has
  // no way out of its own, so a true flag means the routine was torn down from outside.
  struct Flag {
    bool* f;
    ~Flag() {
      if (f) *f = true;
    }
  };
  Routine Loop() {
    Flag guard{unwound};
    for (;;) {
      co_await WaitForSeconds{0.5f};
      ++*steps;
    }
  }
  void Start() override { StartRoutine(Loop()); }
};

}  // namespace

TEST(Frame, DelayedCallsUnderTimeScaleZero) {
  Engine eng;
  bool scaled = false, unscaled = false;
  eng.tweens().DelayedCall(0.5f, [&] { scaled = true; });
  // The trailing true puts this call on real time, the one difference between the two calls.
  eng.tweens().DelayedCall(0.5f, [&] { unscaled = true; }, true);
  Time::SetTimeScale(0);
  RunFor(eng, 1.0f);
  EXPECT_FALSE(scaled) << "game time stands still";
  EXPECT_TRUE(unscaled) << "real time does not";
  Time::SetTimeScale(1);
  // 0.6 s is 36 frames, enough for the 30 that the delay needs once game time moves again.
  RunFor(eng, 0.6f);
  EXPECT_TRUE(scaled);
}

TEST(Frame, TweenCompletesOnTheFrameItsTimeRunsOut) {
  Engine eng;
  float v = 0;
  bool done = false;
  eng.tweens().To<float>([&] { return v; }, [&](float x) { v = x; }, 10.0f, 0.5f)
      .SetEase(Ease::Linear)
      .OnComplete([&] { done = true; });
  RunFor(eng, 0.25f);
  // Half of a linear run from 0 to 10. One frame moves v by 10 / 30 = 0.33, so the tolerance
  // allows the tween to be one frame early or late.
  EXPECT_NEAR(v, 5.0f, 0.35f);
  EXPECT_FALSE(done);
  RunFor(eng, 0.25f);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(v, 10.0f);
}

TEST(Frame, TweensAimedAtADestroyedObjectStop) {
  Engine eng;
  Object& o = eng.world().CreateObject("Mover");
  int updates = 0;
  auto t = eng.tweens()
               .To<float>([] { return 0.0f; }, [&](float) { ++updates; }, 1.0f, 2.0f)
               .SetTarget(&o);
  RunFor(eng, 0.1f);
  int before = updates;
  eng.world().Destroy(o);
  RunFor(eng, 0.5f);
  EXPECT_FALSE(t.IsActive());
  // One more update is tolerated, for a tween that still runs once around the destruction.
  EXPECT_LE(updates, before + 1);
}

Object& AddWaiter(Engine& eng, int& steps, bool& unwound) {
  Object& o = eng.world().CreateObject("W");
  o.AddComponent<Waiter>([&](Waiter& w) {
    w.steps = &steps;
    w.unwound = &unwound;
  });
  return o;
}

TEST(Frame, RoutinesStopWithTheirOwnerAndUnwind) {
  Engine eng;
  int steps = 0;
  bool unwound = false;
  Object& o = AddWaiter(eng, steps, unwound);
  // The waits end at 0.5 s and 1.0 s, and three more frames give slack without coming near the
  // third at 1.5 s.
  RunFor(eng, 1.05f);
  EXPECT_EQ(steps, 2);
  o.SetActive(false);
  EXPECT_TRUE(unwound) << "deactivating the object stops its routines";
  RunFor(eng, 1.0f);
  EXPECT_EQ(steps, 2);
}

TEST(Frame, RoutineOfADestroyedComponentNeverResumes) {
  Engine eng;
  int steps = 0;
  bool unwound = false;
  Object& o = AddWaiter(eng, steps, unwound);
  RunFor(eng, 0.6f);
  eng.world().Destroy(o);
  RunFor(eng, 1.0f);
  EXPECT_EQ(steps, 1);
  EXPECT_TRUE(unwound);
}

TEST(Frame, TheFrameTableRunsEveryStepOnce) {
  // Sized by the value of Destruction, so a new step must be numbered below it, with no gaps, or
  // the table and the loop no longer fit.
  std::vector<int> seen(int(FrameStep::Destruction) + 1, 0);
  for (const FrameStepInfo& s : FrameOrder()) ++seen[int(s.step)];
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], 1) << "step " << i;
  EXPECT_EQ(FrameOrder().front().step, FrameStep::Time);
  EXPECT_EQ(FrameOrder().back().step, FrameStep::Destruction);
}

TEST(Frame, FreshEnginesDoNotShareState) {
  float first = 0;
  {
    Engine a;
    a.world().CreateObject("Only");
    first = a.random().RangeFloat(0, 1);
  }
  Engine b;
  EXPECT_TRUE(b.world().TopLevel().empty());
  EXPECT_EQ(b.random().RangeFloat(0, 1), first) << "the same seed gives the same numbers";
}
