/*
 * Poses the cat skeleton and compares what BuildDrawList returns with the slots it came from. The
 * fixture parses the data, builds the skeleton from it and dresses it in two merged skins, so four
 * slots show a picture before a test changes anything. The tests then check order, placement and
 * colour, using the skeleton's own LocalToWorld as the reference for placement.
 */
#include "platform/skeleton/draw_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/skeleton/skeleton_loader.h"
#include "skeleton_test_util.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::kCatSkeleton;

class DrawListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(data, nullptr);
    Skin custom("custom");
    custom.AddSkin(*data->FindSkin("Body/Body"));
    custom.AddSkin(*data->FindSkin("Ao_Nhatam/Bath"));
    skeleton.SetSkin(custom);
    skeleton.SetSlotsToSetupPose();
  }
  std::vector<std::string> Images() const {
    std::vector<std::string> images;
    for (const SkeletonDrawItem& item : BuildDrawList(skeleton)) images.push_back(item.image);
    return images;
  }

  std::shared_ptr<const SkeletonData> data = ParseSkeletonText(kCatSkeleton, "cat");
  Skeleton skeleton{data};
};

TEST_F(DrawListTest, ItemsFollowSlotOrderAndSkipEmptySlots) {
  skeleton.SetAttachment("TURNON-d2", "cat_dirty/d2");
  EXPECT_THAT(Images(), ElementsAre("art/cat/tail.svg", "art/cat/body/plain.svg", "art/cat/bath_robe.svg",
                                    "art/cat/head.svg", "art/cat/cat_dirty/d2.svg"));
}

// Items come in slot order (tail, body, shirt, head), so index 3 is the head. The size is asserted
// first because a shorter list would make that index read past the end.
TEST_F(DrawListTest, QuadIsPlacedByBoneAndAttachmentOffset) {
  auto items = BuildDrawList(skeleton);
  ASSERT_EQ(items.size(), 4u);
  const SkeletonDrawItem& head = items[3];
  // The head picture is centred one unit along the head bone's x axis.
  Vec2 centre = head.transform.Apply({0, 0});
  Vec2 expected = *skeleton.LocalToWorld("head", {1, 0});
  EXPECT_NEAR(centre.x, expected.x, 1e-4);
  EXPECT_NEAR(centre.y, expected.y, 1e-4);
  EXPECT_FLOAT_EQ(head.width, 4);
  EXPECT_FLOAT_EQ(head.height, 4);
  // A corner of the quad goes through the same bone transform.
  Vec2 corner = head.transform.Apply({2, 2});
  Vec2 expectedCorner = *skeleton.LocalToWorld("head", {3, 2});
  EXPECT_NEAR(corner.x, expectedCorner.x, 1e-4);
  EXPECT_NEAR(corner.y, expectedCorner.y, 1e-4);
}

TEST_F(DrawListTest, ColourIsSlotColourTimesSkeletonColourAndClearSlotsAreSkipped) {
  skeleton.color = {0.5f, 1, 1, 0.5f};
  auto items = BuildDrawList(skeleton);
  ASSERT_EQ(items.size(), 4u);
  // The head's setup colour is (1, 0, 0, 128/255). Multiplied by the skeleton's (0.5, 1, 1, 0.5)
  // it gives red 0.5, green 0 and alpha of about 0.251. The white tail just takes the skeleton's
  // alpha.
  EXPECT_NEAR(items[3].color.r, 0.5f, 1e-5);
  EXPECT_NEAR(items[3].color.g, 0, 1e-5);
  EXPECT_NEAR(items[3].color.a, 0.5f * 128 / 255, 1e-5);
  EXPECT_NEAR(items[0].color.a, 0.5f, 1e-5);
  skeleton.SetSlotColor("tail", Color::Clear());
  EXPECT_THAT(Images(), ElementsAre("art/cat/body/plain.svg", "art/cat/bath_robe.svg", "art/cat/head.svg"));
}

}  // namespace
}  // namespace engine
