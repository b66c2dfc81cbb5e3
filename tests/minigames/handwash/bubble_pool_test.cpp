// A paw's bubbles: hidden ones are shown again first, the list grows to its limit, and past it
// the oldest bubble is taken again.
#include <gtest/gtest.h>

#include "minigames/handwash/bubble_pool.h"
#include "platform/engine/engine.h"
#include "platform/scene/ui/image.h"

namespace {

// Tests TakeBubble on a bare engine with no scene loaded. It is given the list, a limit and a way
// to make a bubble, and the list runs from oldest to newest.
class BubblePoolTest : public ::testing::Test {
 protected:
  FxBumble* Make() {
    ++made;
    engine::Object& o = eng.world().CreateObject("Bubble" + std::to_string(made));
    o.AddComponent<engine::Image>();
    return &o.AddComponent<FxBumble>();
  }
  FxBumble* Take(int limit = 3) {
    return Handwash::TakeBubble(pool, limit, [this] { return Make(); });
  }

  // Declared before the pool, so the pool's references are destroyed while the engine still
  // exists.
  engine::Engine eng{engine::EngineSettings{}, engine::EngineServices{}};
  Handwash::BubbleList pool;
  int made = 0;
};

TEST_F(BubblePoolTest, GrowsToItsLimitThenTakesTheOldestAgain) {
  FxBumble* a = Take();
  FxBumble* b = Take();
  FxBumble* c = Take();
  EXPECT_EQ(made, 3);
  EXPECT_EQ(Take(), a);
  EXPECT_EQ(made, 3);
  ASSERT_EQ(pool.size(), 3u);
  // Reuse moves a bubble to the back: a, b, c becomes b, c, a, which leaves b as the next to go.
  EXPECT_EQ(pool[0].Get(), b);
  EXPECT_EQ(pool[1].Get(), c);
  EXPECT_EQ(pool[2].Get(), a);
  EXPECT_EQ(Take(), b) << "then the next oldest";
}

TEST_F(BubblePoolTest, AHiddenBubbleIsShownAgainBeforeAnyIsMadeOrTaken) {
  Take();
  FxBumble* b = Take();
  b->Hide();
  EXPECT_EQ(Handwash::ShownBubbles(pool), 1);
  // Two bubbles are under the limit of three, so a new one could be made, but the hidden one comes
  // first.
  EXPECT_EQ(Take(), b);
  EXPECT_TRUE(b->gameObject().activeSelf());
  EXPECT_EQ(made, 2);
  EXPECT_EQ(b->transform().LocalScale().x, 0.5f) << "enabled: it swells in again";
}

TEST_F(BubblePoolTest, ABubbleWhoseObjectIsGoneIsDroppedAndReplaced) {
  FxBumble* a = Take();
  Take();
  Take();
  eng.world().Destroy(a->gameObject());
  // The step lets the destruction take effect before the pool is asked again.
  eng.Step(0.016f);
  FxBumble* d = Take();
  EXPECT_EQ(made, 4);
  EXPECT_EQ(pool.size(), 3u);
  EXPECT_EQ(pool.back().Get(), d);
}

TEST_F(BubblePoolTest, NothingToMakeAndNothingToTakeGivesNone) {
  EXPECT_EQ(Handwash::TakeBubble(pool, 3, [] { return nullptr; }), nullptr);
  // With a limit of 0 the empty maker must not be called, and an empty list has no oldest to take.
  EXPECT_EQ(Handwash::TakeBubble(pool, 0, {}), nullptr);
  EXPECT_TRUE(pool.empty());
}

}  // namespace
