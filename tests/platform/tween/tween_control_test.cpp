/*
 * Exercises the calls that steer a tween from outside: kill, complete, pause and the manager-wide
 * kills by target or for all. Each test advances time by hand, makes the call and checks the
 * value, the handle's state and the logged events. The last two tests cover the current-manager
 * pointer and what handles see once their manager is gone.
 */
#include "tween_test_support.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

TEST_F(TweenTest, KillLeavesTheValueAndNeverCompletes) {
  TweenHandle h = Logged(ToValue(10, 1), "t");
  Step(0.5f);
  h.Kill();
  // A second kill on the same handle must do nothing; the event list below holds a single "t
  // kill".
  h.Kill();
  EXPECT_FALSE(h.IsActive());
  EXPECT_FALSE(h.IsPlaying());
  Step(1);
  EXPECT_EQ(value, 5);
  EXPECT_THAT(events, ElementsAre("t start", "t kill"));
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCompletesOnce) {
  TweenHandle h = Logged(ToValue(10, 1), "t");
  Step(0.5f);
  h.Kill(true);
  h.Complete();
  EXPECT_EQ(value, 10);
  EXPECT_THAT(events, ElementsAre("t start", "t complete", "t kill"));
}

TEST_F(TweenTest, CompletingBeforeTheDelayEndsStillReadsTheStartAndStarts) {
  value = 3;
  // Completing skips the delay but still reads the start value, 3. Two yoyo passes go 3 to 10 and
  // back to 3, so that is where it lands.
  TweenHandle h = Logged(ToValue(10, 1).SetDelay(5).SetLoops(2, LoopType::Yoyo), "t");
  h.Complete();
  EXPECT_EQ(value, 3);  // an even yoyo ends where it began
  EXPECT_THAT(events, ElementsAre("t start", "t complete", "t kill"));
}

TEST_F(TweenTest, PausedTimeDoesNotCount) {
  TweenHandle h = ToValue(10, 1);
  Step(0.25f);
  h.Pause();
  EXPECT_TRUE(h.IsActive());
  EXPECT_FALSE(h.IsPlaying());
  Step(5);
  EXPECT_FLOAT_EQ(value, 2.5f);
  h.Play();
  EXPECT_TRUE(h.IsPlaying());
  Step(0.25f);
  EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(TweenTest, PausingDuringTheDelayHoldsTheDelay) {
  TweenHandle h = ToValue(10, 1).SetDelay(0.5f);
  Step(0.25f);
  h.Pause();
  Step(1);
  h.Play();
  // 0.25 before the pause and 0.25 now add up to the delay of 0.5; the second spent paused adds
  // nothing.
  Step(0.25f);
  EXPECT_EQ(value, 0);  // the delay has only just ended
  Step(0.5f);
  EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(TweenTest, ADeadTweensHandleIgnoresEverything) {
  TweenHandle h = ToValue(10, 0.1f);
  Step(1);
  ASSERT_FALSE(h.IsActive());
  h.SetEase(Ease::OutBack).SetDelay(1).SetLoops(3).OnComplete([this] { events.push_back("late"); });
  h.Play();
  h.Pause();
  h.Kill(true);
  EXPECT_EQ(h.Elapsed(), 0);
  EXPECT_EQ(h.Duration(), 0);
  EXPECT_TRUE(events.empty());
  TweenHandle none;
  none.Kill();
  EXPECT_FALSE(none.IsActive());
}

TEST_F(TweenTest, KillTargetKillsOnlyThatTargetsTweens) {
  int cat = 0, dog = 0;
  float a = 0, b = 0, c = 0;
  TweenHandle ta = ToValue(10, 1, &a).SetTarget(&cat);
  TweenHandle tb = ToValue(10, 1, &b).SetTarget(&dog);
  TweenHandle tc = ToValue(10, 1, &c);
  // A null target must match nothing, or this call would kill tc, which never had a target set.
  tweens.KillTarget(nullptr);  // the untargeted ones are nobody's
  tweens.KillTarget(&cat);
  EXPECT_FALSE(ta.IsActive());
  EXPECT_TRUE(tb.IsActive());
  EXPECT_TRUE(tc.IsActive());
  tweens.KillTarget(&dog, true);
  EXPECT_EQ(b, 10);
  EXPECT_EQ(tweens.ActiveCount(), 1);
}

TEST_F(TweenTest, KillAllEndsEveryTweenWithOrWithoutCompletion) {
  float a = 0, b = 0;
  Logged(ToValue(10, 1, &a), "a");
  Logged(ToValue(10, 1, &b), "b");
  // Neither tween has been updated, so completing them also fires their start. Each one is
  // finished and killed before the next is touched.
  tweens.KillAll(true);
  EXPECT_EQ(a, 10);
  EXPECT_EQ(b, 10);
  EXPECT_THAT(events, ElementsAre("a start", "a complete", "a kill", "b start", "b complete", "b kill"));
  events.clear();
  Logged(ToValue(0, 1, &a), "c");
  // Without completion a tween that never ran is just killed, so there is no "c start".
  tweens.KillAll();
  EXPECT_THAT(events, ElementsAre("c kill"));
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, CurrentFollowsSetCurrentAndForgetsADestroyedManager) {
  EXPECT_EQ(&TweenManager::Current(), &tweens);
  {
    TweenManager other;
    // The inner manager is destroyed while it is the current one, which must clear the pointer and
    // not leave it dangling.
    TweenManager::SetCurrent(&other);
    EXPECT_EQ(&TweenManager::Current(), &other);
  }
  EXPECT_FALSE(TweenManager::HasCurrent()) << "forgotten, and no hidden manager takes its place";
#ifndef NDEBUG
  EXPECT_DEATH(TweenManager::Current(), "no tween manager");
#endif
}

TEST_F(TweenTest, DestroyingTheManagerFreesTweensWithoutRunningTheirCallbacks) {
  std::vector<std::string> ev;
  TweenHandle h;
  {
    TweenManager local;
    auto shared = std::make_shared<int>(1);
    h = local.To([] { return 0.0f; }, [shared](float) {}, 1.0f, 1).OnKill([&ev] { ev.push_back("kill"); });
    // A callback holding the tween's own handle must not keep it alive (checked by the leak sanitizer).
    h.OnComplete([h] { h.Kill(); });
  }
  // The handle outlives its manager and must still answer.
  EXPECT_FALSE(h.IsActive());
  EXPECT_TRUE(ev.empty());
}

}  // namespace
}  // namespace engine::test
