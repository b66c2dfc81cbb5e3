// Foam bubbles: swelling in when placed, fading away when rinsed, and a re-used bubble that is
// not hidden by the fade of its last use.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/scene/ui/image.h"
#include "shared/fx_bumble.h"

namespace {

class FxBumbleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Object& o = eng.world().CreateObject("Bubble");
    image = &o.AddComponent<engine::Image>();
    bubble = &o.AddComponent<FxBumble>();
    eng.Step(0.016f);
  }
  // Moves in whole steps of 0.1 s, so a time between two steps runs on to the next one.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 0.1f) eng.Step(0.1f);
  }
  engine::Object& Obj() { return bubble->gameObject(); }

  engine::Engine eng{engine::EngineSettings{}, engine::EngineServices{}};
  engine::Image* image = nullptr;
  FxBumble* bubble = nullptr;
};

// SetUp never assigns img, so the component has to find it by itself.
TEST_F(FxBumbleTest, FindsTheImageOnItsOwnObject) { EXPECT_EQ(bubble->img.Get(), image); }

TEST_F(FxBumbleTest, EnableStartsHalfSeenAtHalfSizeAndGrowsInHalfASecond) {
  bubble->Enable();
  EXPECT_FLOAT_EQ(image->color.a, 0.5f);
  EXPECT_FLOAT_EQ(Obj().transform().LocalScale().x, 0.5f);
  EXPECT_FALSE(bubble->isFading);
  Run(0.6f);
  EXPECT_FLOAT_EQ(image->color.a, 1.0f);
  EXPECT_FLOAT_EQ(Obj().transform().LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(Obj().transform().LocalScale().z, 1.0f);
}

TEST_F(FxBumbleTest, DisableFadesOutWithinTwoSecondsThenHides) {
  bubble->Enable();
  Run(0.6f);
  bubble->Disable();
  EXPECT_TRUE(bubble->isFading);
  Run(0.9f);
  EXPECT_TRUE(Obj().activeSelf()) << "the shortest fade is one second";
  EXPECT_LT(image->color.a, 1.0f);
  // 0.9 + 1.2 = 2.1 s, past the longest fade of two seconds, whatever length this one was given.
  Run(1.2f);
  EXPECT_FALSE(Obj().activeSelf());
  EXPECT_FLOAT_EQ(image->color.a, 0.0f);
}

TEST_F(FxBumbleTest, ASecondDisableDoesNotRestartTheFade) {
  bubble->Disable();
  Run(1.5f);
  float alpha = image->color.a;
  bubble->Disable();
  EXPECT_FLOAT_EQ(image->color.a, alpha);
  // 1.5 + 0.6 = 2.1 s since the first Disable. A fade begun again at the second would need at
  // least one more second and still be showing.
  Run(0.6f);
  EXPECT_FALSE(Obj().activeSelf());
}

TEST_F(FxBumbleTest, EnableDuringAFadeStopsItSoTheBubbleStaysShown) {
  bubble->Disable();
  Run(0.5f);
  bubble->Enable();
  // Longer than the longest fade, so one that was still running would have hidden the bubble by
  // now.
  Run(3.0f);
  EXPECT_TRUE(Obj().activeSelf());
  EXPECT_FLOAT_EQ(image->color.a, 1.0f);
  EXPECT_FALSE(bubble->isFading);
}

TEST_F(FxBumbleTest, HideIsAtOnceAndLeavesTheBubbleReadyForItsNextUse) {
  bubble->Disable();
  Run(0.5f);
  bubble->Hide();
  EXPECT_FALSE(Obj().activeSelf());
  EXPECT_EQ(image->color, engine::Color::White());
  EXPECT_FALSE(bubble->isFading);
  // Switched on directly instead of through Enable, which stops a fade itself and would mask one
  // that Hide had left running.
  Obj().SetActive(true);
  Run(3.0f);
  EXPECT_TRUE(Obj().activeSelf()) << "the fade it had was stopped";
}

}  // namespace
