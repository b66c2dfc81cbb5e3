/*
 * Exercises a posed skeleton: world positions of bones, what each slot shows, and how skins decide
 * the picture behind an attachment name. A slot's attachment is looked up in the current skin and
 * then in the default one, so changing the skin can change or remove a picture without the slot
 * being touched. The tests build everything from the shared cat data, apart from the last one,
 * which has no data at all.
 */
#include "platform/skeleton/skeleton.h"

#include <gtest/gtest.h>

#include "platform/skeleton/skeleton_loader.h"
#include "skeleton_test_util.h"

namespace engine {
namespace {

using testing::kCatSkeleton;
using testing::LogCapture;

class SkeletonTest : public ::testing::Test {
 protected:
  std::shared_ptr<const SkeletonData> data = ParseSkeletonText(kCatSkeleton, "cat");
  Skeleton skeleton{data};

  // Turns a slot that shows nothing into "(none)", so a failed comparison prints readable text and
  // no null pointer is dereferenced.
  std::string ImageIn(std::string_view slot) const {
    const AttachmentData* a = skeleton.GetAttachment(slot);
    return a ? a->image : "(none)";
  }
};

TEST_F(SkeletonTest, ChildBoneFollowsARotatedScaledParent) {
  ASSERT_NE(data, nullptr);
  // body: at (10, 0), turned 90 degrees, scaled (2, 3); head sits at (1, 1) in body space.
  auto head = skeleton.BoneWorldPosition("head");
  ASSERT_TRUE(head);
  // Scale comes first, then rotation, then the offset: (1, 1) scaled by (2, 3) is (2, 3), turned
  // 90 degrees it is (-3, 2), and adding (10, 0) gives (7, 2). No update call was needed, so a new
  // skeleton already has its world transforms.
  EXPECT_NEAR(head->x, 7, 1e-5);
  EXPECT_NEAR(head->y, 2, 1e-5);
  // One unit along the head's own x axis (the head is turned 30 degrees inside the body).
  auto tip = skeleton.LocalToWorld("head", {1, 0});
  ASSERT_TRUE(tip);
  // The tip lies at (1 + cos 30, 1 + sin 30), about (1.866, 1.5), in body space. Scaled it is
  // (3.732, 4.5), turned (-4.5, 3.732), and in the world (5.5, 3.732).
  EXPECT_NEAR(tip->x, 10 - 3 * 1.5f, 1e-4);
  EXPECT_NEAR(tip->y, 2 * (1 + std::sqrt(3.0f) / 2), 1e-4);
}

TEST_F(SkeletonTest, MovedParentMovesTheChildAfterUpdate) {
  skeleton.FindBone("body")->x = 20;
  // Writing to a bone's fields changes only its local pose, and this call carries the change to
  // the children. The reset to the setup pose below needs no such call before positions are read
  // again.
  skeleton.UpdateWorldTransform();
  EXPECT_NEAR(skeleton.BoneWorldPosition("head")->x, 17, 1e-5);
  skeleton.SetBonesToSetupPose();
  EXPECT_NEAR(skeleton.BoneWorldPosition("head")->x, 7, 1e-5);
}

TEST_F(SkeletonTest, UnknownBoneGivesNoPointAndAWarning) {
  LogCapture logs;
  EXPECT_FALSE(skeleton.BoneWorldPosition("wing"));
  EXPECT_FALSE(skeleton.LocalToWorld("wing", {1, 1}));
  EXPECT_EQ(skeleton.FindBone("wing"), nullptr);
  EXPECT_TRUE(logs.HasWarning("no bone 'wing'"));
}

TEST_F(SkeletonTest, SlotsResetToSetupClearRunTimeAttachmentsAndColours) {
  ASSERT_TRUE(skeleton.SetAttachment("TURNON-d1", "cat_dirty/d1"));
  ASSERT_TRUE(skeleton.SetAttachment("head", "head_blink"));
  ASSERT_TRUE(skeleton.SetSlotColor("head", {0, 1, 0, 1}));
  EXPECT_EQ(ImageIn("TURNON-d1"), "art/cat/cat_dirty/d1.svg");
  // The slot "TURNON-d1" is empty in the setup pose, so resetting clears it, while the head
  // returns to its own setup attachment and colour.
  skeleton.SetSlotsToSetupPose();
  EXPECT_EQ(skeleton.GetAttachment("TURNON-d1"), nullptr);
  EXPECT_EQ(ImageIn("head"), "art/cat/head.svg");
  EXPECT_EQ(skeleton.FindSlot("head")->color, (Color{1, 0, 0, 128.0f / 255})) << "setup colour is #ff000080";
}

TEST_F(SkeletonTest, SetAttachmentClearsWithEmptyNameAndRejectsUnknownNames) {
  LogCapture logs;
  ASSERT_TRUE(skeleton.SetAttachment("TURNON-d2", "cat_dirty/d2"));
  // Attachments are looked up per slot, so a name that is valid for one slot is refused for
  // another. The call returns false and the earlier picture stays.
  EXPECT_FALSE(skeleton.SetAttachment("TURNON-d2", "cat_dirty/d1")) << "d1 belongs to another slot";
  EXPECT_EQ(ImageIn("TURNON-d2"), "art/cat/cat_dirty/d2.svg") << "a failed set leaves the slot alone";
  EXPECT_FALSE(skeleton.SetAttachment("TURNON-d99", "cat_dirty/d2"));
  EXPECT_TRUE(logs.HasWarning("no attachment 'cat_dirty/d1' for slot 'TURNON-d2'"));
  EXPECT_TRUE(logs.HasWarning("no slot 'TURNON-d99'"));
  EXPECT_TRUE(skeleton.SetAttachment("TURNON-d2", ""));
  EXPECT_EQ(skeleton.GetAttachment("TURNON-d2"), nullptr);
}

TEST_F(SkeletonTest, CombinedSkinDressesTheSlotsAndFallsBackToDefault) {
  // The slot already names a setup attachment, but neither a current skin nor the default skin has
  // a picture for it.
  EXPECT_EQ(ImageIn("body"), "(none)") << "no skin provides the body yet";
  {
    Skin custom("custom");
    custom.AddSkin(*data->FindSkin("Ao_Nhatam/Bath"));
    custom.AddSkin(*data->FindSkin("Body/Body"));
    skeleton.SetSkin(custom);
  }  // the skeleton keeps its own copy
  skeleton.SetSlotsToSetupPose();
  EXPECT_EQ(skeleton.GetSkin()->name, "custom");
  EXPECT_EQ(ImageIn("body"), "art/cat/body/plain.svg");
  EXPECT_EQ(ImageIn("shirt"), "art/cat/bath_robe.svg");
  EXPECT_EQ(ImageIn("tail"), "art/cat/tail.svg") << "from the default skin";
  // This form looks up a slot and a name without showing anything. It finds the attachment even
  // though the slot itself is empty.
  EXPECT_NE(skeleton.GetAttachment("TURNON-d1", "cat_dirty/d1"), nullptr);
  EXPECT_EQ(skeleton.GetAttachment("TURNON-d1", "cat_dirty/d9"), nullptr);
}

// Both skins provide the body slot under the same attachment name, so the order of the AddSkin
// calls decides which picture remains.
TEST_F(SkeletonTest, LaterSkinOverridesTheSameAttachmentOfAnEarlierOne) {
  Skin custom("custom");
  custom.AddSkin(*data->FindSkin("Body/Body"));
  custom.AddSkin(*data->FindSkin("Body/Striped"));
  skeleton.SetSkin(custom);
  EXPECT_EQ(ImageIn("body"), "art/cat/body/striped.svg");
}

TEST_F(SkeletonTest, ChangingSkinReResolvesWhatTheSlotsShow) {
  Skin bath("bath");
  bath.AddSkin(*data->FindSkin("Body/Body"));
  bath.AddSkin(*data->FindSkin("Ao_Nhatam/Bath"));
  skeleton.SetSkin(bath);
  ASSERT_EQ(ImageIn("shirt"), "art/cat/bath_robe.svg");
  ASSERT_TRUE(skeleton.SetAttachment("TURNON-d1", "cat_dirty/d1"));
  // The slots keep their attachment names and look them up again in the new skin. Neither this
  // skin nor the default one has the robe, so the shirt goes empty, while the dirt picture is
  // found in the default skin and stays.
  ASSERT_TRUE(skeleton.SetSkin("Body/Striped"));
  EXPECT_EQ(ImageIn("shirt"), "(none)") << "the robe came off with its skin";
  EXPECT_EQ(ImageIn("body"), "art/cat/body/striped.svg");
  EXPECT_EQ(ImageIn("TURNON-d1"), "art/cat/cat_dirty/d1.svg") << "default-skin attachments stay";
  skeleton.ClearSkin();
  EXPECT_EQ(ImageIn("body"), "(none)");
}

TEST_F(SkeletonTest, UnknownSkinNameWarnsAndKeepsTheCurrentSkin) {
  LogCapture logs;
  ASSERT_TRUE(skeleton.SetSkin("Body/Body"));
  // A failed lookup returns false before the current skin is replaced, so a wrong name cannot
  // undress the skeleton.
  EXPECT_FALSE(skeleton.SetSkin("Mu/Crown"));
  EXPECT_EQ(data->FindSkin("Mu/Crown"), nullptr);
  EXPECT_EQ(skeleton.GetSkin()->name, "Body/Body");
  EXPECT_TRUE(logs.HasWarning("no skin 'Mu/Crown'"));
}

TEST(SkeletonWithoutData, StaysEmptyAndSafe) {
  // Created before the skeleton so that a warning from the constructor would be captured too.
  LogCapture logs;
  Skeleton skeleton(nullptr);
  EXPECT_TRUE(skeleton.bones.empty());
  EXPECT_FALSE(skeleton.SetAttachment("a", "b"));
  // With no bones or slots there is nothing to reset, and the call must still return normally when
  // the data is null.
  skeleton.SetToSetupPose();
  EXPECT_TRUE(logs.HasWarning("without data"));
}

}  // namespace
}  // namespace engine
