// A caress: the idle cat purrs, shows its hearts and its content look and nothing saved changes;
// a bubble keeps its own tap, and neither the input lock nor a guided step lets a caress through.
// A decoration answers a tap with its sound and its squash or wiggle, under the same rules.
#include <gtest/gtest.h>

#include "cat_fixture.h"
#include "platform/scene/object.h"
#include "shared/decoration.h"

using home_test::CatHome;
using Home::Character;

namespace {

// The entries come back by value, so a snapshot taken before a tap keeps its contents when the
// store changes later, and a plain == afterwards finds any difference.
engine::PrefMap::Entries Saved(CatHome& g) { return g.store.Values().All(); }

}  // namespace

TEST(CatCaress, ATapOnTheIdleCatPurrsWithHeartsAndTheContentLookAndSavesNothing) {
  CatHome g;
  g.Seconds(0.5f);
  engine::PrefMap::Entries before = Saved(g);
  // Commits are counted apart from the entries: a commit that wrote the same values again would
  // leave both snapshots equal and would otherwise go unnoticed.
  int commits = g.store.Commits();
  g.ClearSounds();
  // A carry by nothing is a press and a release on the same spot, which the cat takes as a click
  // and not as a lift.
  g.Carry({0, 0});
  EXPECT_EQ(g.Anim(), "caress") << "in the frame of the release";
  EXPECT_EQ(g.Sounds(SoundType::Purr), 1);
  EXPECT_EQ(g.Sounds(SoundType::PutDownCat), 0) << "a caress is not a put-down";
  engine::Object* hearts = g.Find("Living/Cat/Hearts");
  ASSERT_NE(hearts, nullptr);
  EXPECT_TRUE(hearts->activeSelf());
  // The second tap comes 0.9 s into the first caress. The purr count runs on from the clearing
  // above, so two means that this tap added one of its own.
  g.Seconds(0.9f);
  g.Carry({0, 0});
  EXPECT_EQ(g.Sounds(SoundType::Purr), 2) << "a caress during a caress purrs again";
  EXPECT_EQ(g.Sounds(SoundType::PutDownCat), 0);
  g.Seconds(2);
  EXPECT_FALSE(hearts->activeSelf()) << "the hearts last a moment";
  EXPECT_EQ(g.Anim(), g.cat->IdleAnimationName());
  EXPECT_EQ(Saved(g), before);
  EXPECT_EQ(g.store.Commits(), commits) << "a caress is no player action to commit";
}

TEST(CatCaress, TheLockAGuidedStepAndABubbleEachKeepTheTapAsItWas) {
  struct Case {
    const char* name;
    // The hold is passed in by reference so that a lock taken here outlives the set-up call and
    // lasts until the loop body ends.
    void (*setUp)(CatHome&, InputLock::Hold&);
  };
  const Case cases[] = {
      {"lock", [](CatHome&, InputLock::Hold& h) { h = GameManager::IsAction.Take("a test action"); }},
      {"tutorial", [](CatHome& g, InputLock::Hold&) { g.gm->SetTutorialType(GameManager::Tutorial::Eat); }},
      {"bubble", [](CatHome& g, InputLock::Hold&) {
         // Satiety of 0.1 is under the 0.3 hunger threshold, and the first thought is due 3 or 4 s
         // after StateContinue, so a wait of 4.1 s reaches it.
         g.SetNeed(StateType::Satiety, 0.1f);
         g.cat->StateContinue();
         g.WaitFor("thought_bubble_hungry", 4.1f);
       }},
  };
  for (const Case& c : cases) {
    CatHome g;
    InputLock::Hold hold;
    c.setUp(g, hold);
    g.Frame();
    // The animation is read after the set-up and not assumed to be the idle one, since in the
    // bubble case a thought is already playing and has to go on.
    std::string anim = g.Anim();
    g.ClearSounds();
    EXPECT_FALSE(g.cat->Caress()) << c.name;
    EXPECT_EQ(g.Anim(), anim) << c.name;
    EXPECT_EQ(g.Sounds(SoundType::Purr), 0) << c.name;
    EXPECT_FALSE(g.Find("Living/Cat/Hearts")->activeSelf()) << c.name;
  }
}

TEST(CatCaress, ATapOnAThoughtStillLeadsToItsRoomWithoutAPurr) {
  CatHome g;
  g.SetNeed(StateType::Satiety, 0.1f);
  g.cat->StateContinue();
  ASSERT_TRUE(g.WaitFor("thought_bubble_hungry", 4.1f));
  g.ClearSounds();
  g.Carry({0, 0});
  // Half a second gives the change of room time to happen before the room is checked.
  g.Seconds(0.5f);
  EXPECT_EQ(g.hm->CurrentRoomType(), Home::RoomType::Kitchen);
  EXPECT_EQ(g.Sounds(SoundType::Purr), 0);
  EXPECT_EQ(g.Sounds(SoundType::PutDownCat), 1) << "the thought tap sounds as before";
}

TEST(DecorationTap, ATapPlaysItsSoundAndMotionThenComesBackToRest) {
  for (Decoration::Motion motion : {Decoration::Motion::Squash, Decoration::Motion::Wiggle}) {
    CatHome g;
    engine::Object& o = g.eng.world().CreateObject("Sofa", g.Find("Living"));
    // The lambda's own parameter d hides the outer d, which is not bound until AddComponent
    // returns.
    Decoration& d = o.AddComponent<Decoration>([&](Decoration& d) {
      d.motion = motion;
      d.sound = "Giggle";
    });
    g.Frame();
    g.ClearSounds();
    d.OnPointerDown({});
    EXPECT_EQ(g.Sounds(SoundType::Giggle), 1);
    // At 80% of the motion's length the decoration must still be visibly away from rest: over 5%
    // wider and lower for a squash, or turned by more than 3 for a wiggle.
    g.Seconds(Decoration::kSeconds * 0.8f);
    if (motion == Decoration::Motion::Squash) {
      EXPECT_GT(o.transform().LocalScale().x, 1.05f) << "wider";
      EXPECT_LT(o.transform().LocalScale().y, 0.95f) << "and lower";
    } else {
      EXPECT_GT(o.transform().LocalRotation(), 3.0f);
    }
    g.Seconds(1);
    EXPECT_FALSE(d.Playing());
    EXPECT_FLOAT_EQ(o.transform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(o.transform().LocalScale().y, 1);
    EXPECT_FLOAT_EQ(o.transform().LocalRotation(), 0);
  }
}

TEST(DecorationTap, TheLockOrAGuidedStepLeavesItStill) {
  CatHome g;
  engine::Object& o = g.eng.world().CreateObject("Teddy", g.Find("Living"));
  Decoration& d = o.AddComponent<Decoration>();
  g.Frame();
  {
    // The inner block gives the lock back at its closing brace, so the second refusal below can
    // only come from the tutorial step.
    InputLock::Hold hold = GameManager::IsAction.Take("a test action");
    EXPECT_FALSE(d.Tap());
  }
  g.gm->SetTutorialType(GameManager::Tutorial::Eat);
  EXPECT_FALSE(d.Tap());
  // A motion started by a refused tap would first show in the scale once a frame has run.
  g.Frame();
  EXPECT_FLOAT_EQ(o.transform().LocalScale().x, 1);
  EXPECT_EQ(g.Sounds(SoundType::Boing), 0);
}
