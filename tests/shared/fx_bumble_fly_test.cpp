// Tooth foam: a bubble rises by a hundred layout pixels a second of its flight, fades out and
// hides itself; a bubble enabled again starts a fresh flight.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/scene/ui/image.h"
#include "shared/fx_bumble_fly.h"

namespace {

class FxBumbleFlyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Object& o = eng.world().CreateObject("Foam");
    o.transform().SetAnchoredPosition({10, 20});
    image = &o.AddComponent<engine::Image>();
    image->color = engine::Color::White().WithAlpha(0.2f);
    fly = &o.AddComponent<FxBumbleFly>();
    eng.Step(0.016f);
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) eng.Step(0.05f);
  }
  // Steps until the bubble hides; the seconds it flew.
  float FlyToEnd() {
    float t = 0;
    while (fly->gameObject().activeSelf() && t < 5) {
      eng.Step(0.01f);
      t += 0.01f;
    }
    return t;
  }

  engine::Engine eng{engine::EngineSettings{}, engine::EngineServices{}};
  engine::Image* image = nullptr;
  FxBumbleFly* fly = nullptr;
};

TEST_F(FxBumbleFlyTest, StartsOpaqueThenRisesWithItsFlightTimeAndHides) {
  fly->Enable();
  EXPECT_FLOAT_EQ(image->color.a, 1.0f);
  float last = image->color.a;
  Run(0.3f);
  EXPECT_LT(image->color.a, last);
  EXPECT_GT(fly->transform().AnchoredPosition().y, 20.0f);
  float seconds = 0.3f + FlyToEnd();
  EXPECT_FALSE(fly->gameObject().activeSelf());
  EXPECT_GE(seconds, 0.74f);
  EXPECT_LE(seconds, 1.27f);
  EXPECT_FLOAT_EQ(image->color.a, 0.0f);
  engine::Vec2 end = fly->transform().AnchoredPosition();
  EXPECT_FLOAT_EQ(end.x, 10.0f);
  // The rise is 100 px per second of this bubble's own flight.
  EXPECT_NEAR(end.y - 20, 100 * seconds, 100 * 0.02f);
}

TEST_F(FxBumbleFlyTest, EnabledAgainMidFlightItFliesOnInsteadOfHidingEarly) {
  fly->Enable();
  Run(0.7f);
  fly->Enable();
  EXPECT_FLOAT_EQ(image->color.a, 1.0f);
  Run(0.6f);
  EXPECT_TRUE(fly->gameObject().activeSelf()) << "the first flight's end must not hide the second";
}

TEST_F(FxBumbleFlyTest, HideStopsTheFlightAtOnce) {
  fly->Enable();
  Run(0.2f);
  fly->Hide();
  EXPECT_FALSE(fly->gameObject().activeSelf());
  fly->gameObject().SetActive(true);
  engine::Vec2 p = fly->transform().AnchoredPosition();
  Run(0.5f);
  EXPECT_EQ(fly->transform().AnchoredPosition(), p);
}

}  // namespace
