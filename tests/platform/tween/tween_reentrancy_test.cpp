/*
 * Checks that callbacks may change the tween system while it is being updated: create tweens, kill
 * themselves or others, replace their own callback, or call Update again. Most tests use a first
 * tween as the trigger and watch what happens to those created after it, which relies on the
 * manager updating tweens in creation order. The captured handles are declared before the tweens
 * because they are assigned after the lambda is written.
 */
#include "tween_test_support.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

TEST_F(TweenTest, ATweenCreatedInACallbackFirstMovesOnTheNextUpdate) {
  float b = 0;
  TweenHandle spawned;
  ToValue(1, 0.5f).OnComplete([&] { spawned = ToValue(10, 1, &b); });
  Step(0.5f);
  EXPECT_TRUE(spawned.IsActive());
  EXPECT_EQ(b, 0);
  Step(0.5f);
  EXPECT_FLOAT_EQ(b, 5);
}

TEST_F(TweenTest, KillingALaterTweenFromACallbackStopsItThisFrame) {
  float b = 0;
  TweenHandle later;
  ToValue(1, 0.5f).OnComplete([&] { later.Kill(); });
  // Created second, so the trigger's callback runs before this tween's turn. It would have started
  // and finished in this same frame; instead it logs only its kill.
  later = Logged(ToValue(10, 0.5f, &b), "later");
  Step(0.5f);
  EXPECT_EQ(b, 0);
  EXPECT_THAT(events, ElementsAre("later kill"));
}

TEST_F(TweenTest, ATweenKillingItselfInOnUpdateStopsAtOnce) {
  TweenHandle self;
  int updates = 0;
  self = Logged(ToValue(10, 1), "t").OnUpdate([&] {
    ++updates;
    self.Kill();
  });
  // The kill in OnUpdate has to be noticed before the completion check, or "t complete" would be
  // logged as well.
  Step(2);  // this frame would have completed it
  Step(1);
  EXPECT_EQ(updates, 1);
  EXPECT_THAT(events, ElementsAre("t start", "t kill"));
}

TEST_F(TweenTest, KillAllFromACallbackDuringUpdateIsSafe) {
  float trigger = 0, b = 0, c = 0;
  ToValue(1, 0.5f, &trigger).OnComplete([&] { tweens.KillAll(); });
  Logged(ToValue(10, 1, &b), "b");
  Logged(ToValue(10, 1, &c), "c");
  Step(0.5f);
  EXPECT_EQ(tweens.ActiveCount(), 0);
  EXPECT_THAT(events, ElementsAre("b kill", "c kill"));
  ToValue(10, 1);
  Step(0.5f);  // the manager still works afterwards
  EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(TweenTest, KillAllWithCompletionFromACallbackCompletesEachOnce) {
  int completes = 0;
  ToValue(1, 0.5f).OnComplete([&] { tweens.KillAll(true); });
  // These still have half their time left when the trigger ends. The kill completes them early,
  // and the later Step must not complete them again.
  for (int i = 0; i < 3; ++i) ToValue(1, 1).OnComplete([&] { ++completes; });
  Step(0.5f);
  Step(1);
  EXPECT_EQ(completes, 3);
}

TEST_F(TweenTest, ACallbackMayReplaceItsOwnCallback) {
  TweenHandle h;
  int first = 0, second = 0;
  h = ToValue(10, 1).OnUpdate([&] {
    h.OnUpdate([&] { ++second; });  // frees the running callback's slot
    ++first;                        // and still reads its own captures afterwards
  });
  Step(0.25f);
  Step(0.25f);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(TweenTest, UpdatingTheManagerFromACallbackIsIgnored) {
  float trigger = 0;
  // If the nested call were obeyed, its 10 seconds would finish both tweens; value shows that just
  // the outer 0.25 counted.
  ToValue(1, 1, &trigger).OnUpdate([&] { tweens.Update(10, 10); });
  ToValue(10, 1);
  Step(0.25f);
  EXPECT_FLOAT_EQ(value, 2.5f);
}

TEST_F(TweenTest, ASequenceCallbackMayKillItsOwnSequence) {
  float a = 0;
  SequenceHandle s = tweens.CreateSequence();
  s.Append(ToValue(10, 1, &a));
  s.AppendCallback([&] { s.Kill(); });
  s.Append(Logged(ToValue(10, 1, &value), "after"));
  Logged(s, "seq");
  // The step reaches 1.5, past the callback at 1. The kill there must stop the rest of the
  // timeline, so "after" never starts and the sequence logs no completion.
  Step(1.5f);
  EXPECT_EQ(value, 0);
  EXPECT_THAT(events, ElementsAre("seq start", "after kill", "seq kill"));
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, AChildCallbackMayKillEveryTweenMidSequence) {
  SequenceHandle s = tweens.CreateSequence();
  s.Append(ToValue(10, 1).OnComplete([&] { tweens.KillAll(); }));
  s.Append(Logged(ToValue(10, 1), "second"));
  Step(5);
  EXPECT_FALSE(s.IsActive());
  EXPECT_THAT(events, ElementsAre("second kill"));
}

TEST_F(TweenTest, KillTargetFromTheDestroyedObjectsOwnTweenCallback) {
  int cat = 0;
  float a = 0, b = 0;
  // OnUpdate runs after the new value is written, so a reaches 5 before the kill. The other tween
  // had not had its turn, and b stays 0.
  ToValue(10, 1, &a).SetTarget(&cat).OnUpdate([&] { tweens.KillTarget(&cat); });
  TweenHandle other = ToValue(10, 1, &b).SetTarget(&cat);
  Step(0.5f);
  EXPECT_FLOAT_EQ(a, 5);
  EXPECT_EQ(b, 0);
  EXPECT_FALSE(other.IsActive());
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, CompletingFromOnUpdateCompletesOnceWithoutLandingForever) {
  TweenHandle h;
  int completes = 0, updates = 0;
  h = ToValue(10, 1)
          .OnUpdate([&] {
            ++updates;
            h.Complete();  // the landing itself updates once more and must not recurse
          })
          .OnComplete([&] { ++completes; });
  Step(0.25f);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(completes, 1);
  // One update for the frame at 0.25 and one for the jump to 10.
  EXPECT_EQ(updates, 2);
  EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, ANestedChildCompletingItselfOnItsLastFrameStillEnds) {
  float a = 0;
  TweenHandle child;
  int completes = 0;
  SequenceHandle s = tweens.CreateSequence();
  child = ToValue(10, 1, &a).OnUpdate([&] { child.Complete(); }).OnComplete([&] { ++completes; });
  s.Append(child).AppendInterval(1);
  // The step ends exactly at the child's end, so the child completes itself in the very frame in
  // which the sequence would complete it.
  Step(1);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(child.IsActive());
  EXPECT_TRUE(s.IsActive());
}

}  // namespace
}  // namespace engine::test
