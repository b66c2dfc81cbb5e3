/*
 * Checks the delayed calls made with TweenExtensions::Float: firing, cancelling, pausing and
 * outliving their target. The engine step drives them, and they sit in a static list, so tests
 * finish with KillAll to keep timers from leaking into the next one.
 */
#include <gtest/gtest.h>

#include "framework/tween_extensions.h"
#include "platform/engine/engine.h"
#include "platform/scene/ref.h"

namespace {
void RunFor(engine::Engine& eng, float seconds) {
  // Adding a half rounds to the nearest frame: 0.45 s gives 27 steps, not 26 if the product falls
  // just short.
  for (int i = 0, n = int(seconds * 60 + 0.5f); i < n; ++i) eng.Step(1.0f / 60);
}
struct Counter : engine::Component {
  // Points at the test's own int, so the count can still be read once the component is gone.
  int* fired = nullptr;
};
}  // namespace

TEST(Timers, ATimerForADestroyedComponentDoesNothing) {
  engine::Engine eng;
  int fired = 0;
  auto& counter = eng.world().CreateObject("C").AddComponent<Counter>();
  counter.fired = &fired;
  TweenExtensions::Float(0.5f, engine::WhileAlive(engine::Ref<Counter>(counter), [](Counter& c) { ++*c.fired; }));
  eng.world().Destroy(counter.gameObject());
  RunFor(eng, 1.0f);  // under ASan a call into the freed component fails here
  EXPECT_EQ(fired, 0);
  TweenExtensions::KillAll();
}

TEST(Timers, FloatRunsItsCompletionAfterTheDuration) {
  engine::Engine eng;
  int done = 0;
  TweenExtensions::Float(0.5f, [&] { ++done; });
  TweenExtensions::Float(0.5f, nullptr);  // an absent completion is fine
  // 27 frames stay short of 0.5 s; the 6 that follow bring it to 0.55 s.
  RunFor(eng, 0.45f);
  EXPECT_EQ(done, 0);
  RunFor(eng, 0.1f);
  EXPECT_EQ(done, 1);
  TweenExtensions::KillAll();
}

TEST(Timers, KillAllCancelsPendingTimersWithoutCompletion) {
  engine::Engine eng;
  bool done = false;
  auto t = TweenExtensions::Float(2.0f, [&] { done = true; });
  RunFor(eng, 1.0f);
  TweenExtensions::KillAll();
  EXPECT_TRUE(TweenExtensions::Tweens.empty());
  RunFor(eng, 2.0f);
  EXPECT_FALSE(done);
  EXPECT_FALSE(t.IsActive());
}

TEST(Timers, PausedTimerHoldsUntilPlayed) {
  engine::Engine eng;
  bool done = false;
  auto t = TweenExtensions::Float(0.5f, [&] { done = true; });
  t.Pause();
  // Twice the timer's length passes while it is paused.
  RunFor(eng, 1.0f);
  EXPECT_FALSE(done);
  t.Play();
  RunFor(eng, 0.55f);
  EXPECT_TRUE(done);
  TweenExtensions::KillAll();
}
