// Posing from animations: key sampling, curves, and what is left when an animation stops.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/skeleton/animation_apply.h"
#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/skeleton_loader.h"
#include "skeleton_test_util.h"

namespace engine {
namespace {

using testing::kCatSkeleton;

class PoseTest : public ::testing::Test {
 protected:
  // Declared before the skeleton because members are initialised in this order and the skeleton is
  // built from the data.
  std::shared_ptr<const SkeletonData> data = ParseSkeletonText(kCatSkeleton, "cat");
  Skeleton skeleton{data};

  // Applies one animation directly, without an AnimationState. The name must exist in the data,
  // since FindAnimation returns null for an unknown one and the result is dereferenced.
  void Pose(std::string_view animation, float time) {
    ApplyAnimation(*data->FindAnimation(animation), skeleton, time);
    skeleton.UpdateWorldTransform();
  }
  float TailRotation() const { return skeleton.FindBone("tail")->rotation; }
  std::string HeadAttachment() const { return skeleton.FindSlot("head")->attachmentName; }
};

struct RotateCase {
  float time;
  float rotation;
};
void PrintTo(const RotateCase& c, std::ostream* os) { *os << "at " << c.time; }

class RotateKeys : public PoseTest, public ::testing::WithParamInterface<RotateCase> {};

// Keys: 10 at 0.5 (linear), 30 at 1 (stepped), 50 at 2.
TEST_P(RotateKeys, SamplesBetweenKeys) {
  Pose("wag", GetParam().time);
  EXPECT_NEAR(TailRotation(), GetParam().rotation, 1e-4) << "at " << GetParam().time;
}

// Before the first key the setup rotation 0 stays. At 0.75 the linear stretch is half done: 10 +
// 0.5 * (30 - 10) = 20. The stepped key holds 30 right up to 2, and past the last key 50 is held.
INSTANTIATE_TEST_SUITE_P(Times, RotateKeys,
                         ::testing::Values(RotateCase{0.0f, 0}, RotateCase{0.49f, 0}, RotateCase{0.5f, 10},
                                           RotateCase{0.75f, 20}, RotateCase{1.0f, 30}, RotateCase{1.99f, 30},
                                           RotateCase{2.0f, 50}, RotateCase{9.0f, 50}));

TEST_F(PoseTest, ScaleMultipliesAndTranslateAddsToTheSetupPose) {
  Pose("grow", 0.5f);
  const Bone& body = *skeleton.FindBone("body");
  // With t = 0.5 this is 1 - cos(pi / 4), about 0.293. The setup scale (2, 3) therefore becomes
  // about (2.586, 4.757), while the offset is added to the setup position (10, 0).
  float eased = 1 - std::cos(0.5f * 3.14159265f / 2);  // easeIn at half way
  EXPECT_NEAR(body.scaleX, 2 * (1 + eased), 1e-4);
  EXPECT_NEAR(body.scaleY, 3 * (1 + 2 * eased), 1e-4);
  EXPECT_NEAR(body.x, 10 + 2, 1e-4);
  EXPECT_NEAR(body.y, -1, 1e-4);
}

TEST_F(PoseTest, AttachmentKeysSwitchAndTheSetupShowsBeforeTheFirstKey) {
  Pose("blink", 0.55f);
  EXPECT_EQ(HeadAttachment(), "head_blink");
  Pose("blink", 0.7f);
  EXPECT_EQ(HeadAttachment(), "head");
  Pose("blink", 0.2f);
  EXPECT_EQ(HeadAttachment(), "head");
  // The setup alpha is 128/255, about 0.5, so 0.8 shows that the colour keys already act at a time
  // when the attachment keys do not.
  EXPECT_NEAR(skeleton.FindSlot("head")->color.a, 0.8f, 1e-4);
}

TEST_F(PoseTest, ReplacedAnimationLeavesNothingBehind) {
  AnimationState state(data);
  state.SetAnimation(0, "wag", false);
  state.SetAnimation(1, "blink", false);
  state.Update(0.55f);
  state.Apply(skeleton);
  // Checks that both tracks really posed something before they are replaced: wag at 0.55 is a
  // tenth of the way from 10 to 30, which is 12.
  ASSERT_NEAR(TailRotation(), 12, 1e-3);
  ASSERT_EQ(HeadAttachment(), "head_blink");
  state.SetAnimation(0, "grow", true);
  state.ClearTrack(1);
  state.Update(0.1f);
  state.Apply(skeleton);
  EXPECT_FLOAT_EQ(TailRotation(), 0) << "wag no longer plays";
  EXPECT_EQ(HeadAttachment(), "head");
  EXPECT_EQ(skeleton.FindSlot("head")->color, data->slots[3].color);
}

TEST_F(PoseTest, WhatTheGameSetsRightAfterReplacingAnAnimationIsKept) {
  AnimationState state(data);
  state.SetAnimation(0, "blink", false);
  state.Update(0.55f);
  state.Apply(skeleton);
  state.SetAnimation(0, "wag", true);
  // This is the very name blink had left on the slot. A state that reset whatever still equals its
  // own last write would wrongly undo it, so the test tells a game write from a leftover even when
  // the values match.
  skeleton.SetAttachment("head", "head_blink");
  skeleton.SetSlotColor("head", {0, 0, 1, 1});
  state.Update(0.1f);
  state.Apply(skeleton);
  EXPECT_EQ(HeadAttachment(), "head_blink");
  EXPECT_EQ(skeleton.FindSlot("head")->color, (Color{0, 0, 1, 1}));
}

TEST_F(PoseTest, HigherTrackWinsWhereBothKeyTheSameBone) {
  AnimationState state(data);
  state.SetAnimation(0, "wag", false);
  // With a time scale of 0, track 1 stays at time 0, before wag's first key, and so gives the
  // setup rotation 0. Track 0 alone would give 30 at 1.5, so a result of 0 shows that the higher
  // track is applied over the lower one.
  state.SetAnimation(1, "wag", false)->timeScale = 0;
  state.Update(1.5f);
  state.Apply(skeleton);
  EXPECT_FLOAT_EQ(TailRotation(), 0) << "track 1 holds wag at its start";
}

TEST_F(PoseTest, StateRefusesASkeletonOfOtherData) {
  testing::LogCapture logs;
  // The same text parsed again under another name has matching bones and slots, so the refusal
  // cannot come from a missing bone. Had the state been applied, wag at 1.5 would have turned the
  // tail to 30.
  auto other = ParseSkeletonText(kCatSkeleton, "cat2");
  AnimationState state(other);
  state.SetAnimation(0, "wag", false);
  state.Update(1.5f);
  state.Apply(skeleton);
  EXPECT_FLOAT_EQ(TailRotation(), 0);
  EXPECT_TRUE(logs.HasWarning("applied to another skeleton"));
}

}  // namespace
}  // namespace engine
