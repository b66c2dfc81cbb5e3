// The clouds drift right and wrap at 1225: the frame a cloud reaches the edge it stays there, the
// next it comes back in at -1225, whatever the frame's length.
#include <gtest/gtest.h>

#include "town_fixture.h"
#include "world/cloud.h"

namespace {

struct CloudCase {
  float x;
  float dt;
  float after;  // x after one frame at the default speed of 100
};

class CloudFrame : public ::testing::TestWithParam<CloudCase> {};

TEST_P(CloudFrame, MovesOnOrWraps) {
  TownScene s;
  engine::Object* cloud = s.Find("Canvas/CloudsFront/Cloud0");
  ASSERT_TRUE(cloud);
  ASSERT_EQ(cloud->GetComponentInParent<Cloud>()->speed, 100);
  const CloudCase& c = GetParam();
  const float y = cloud->transform().AnchoredPosition().y;
  cloud->transform().SetAnchoredPosition({c.x, y});
  s.eng.Step(c.dt);
  EXPECT_FLOAT_EQ(cloud->transform().AnchoredPosition().x, c.after);
  EXPECT_FLOAT_EQ(cloud->transform().AnchoredPosition().y, y);
}

INSTANTIATE_TEST_SUITE_P(Edges, CloudFrame,
                         ::testing::Values(CloudCase{1225, 1.0f / 60, -1225},     // at the edge: wraps
                                           CloudCase{1300, 1.0f / 60, -1225},     // past it (moved by hand): wraps
                                           CloudCase{1224.9f, 0.25f, 1225},       // the longest frame stops at the edge
                                           CloudCase{-1225, 0.25f, -1200},        // re-entered: drifts on
                                           CloudCase{0, 0.25f, 25}));

TEST(Cloud, ACloudStoppedAtTheEdgeWrapsOnTheNextFrame) {
  TownScene s;
  engine::Object* cloud = s.Find("Canvas/CloudsBack/Cloud1");
  ASSERT_TRUE(cloud);
  cloud->transform().SetAnchoredPosition({1224.9f, 0});
  s.eng.Step(0.25f);
  EXPECT_FLOAT_EQ(cloud->transform().AnchoredPosition().x, 1225);
  s.eng.Step(1.0f / 60);
  EXPECT_FLOAT_EQ(cloud->transform().AnchoredPosition().x, -1225);
  s.eng.Step(0.25f);
  // The back layer drifts at its own speed.
  EXPECT_FLOAT_EQ(cloud->transform().AnchoredPosition().x, -1225 + 0.25f * cloud->GetComponentInParent<Cloud>()->speed);
}

}  // namespace
