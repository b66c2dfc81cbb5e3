// The cat's start without a loading screen, its greeting, and its short reactions.
#include <gtest/gtest.h>

#include "cat_fixture.h"
#include "framework/collision/shapes.h"
#include "framework/tween_extensions.h"

using home_test::CatHome;
using Home::Character;

TEST(CatStart, ACatOnItsOwnStartsThinkingAndGreetsByItsFeeling) {
  struct Case {
    float feeling;
    SoundType greeting, not_;
  };
  // The two feelings sit on either side of the boundary: 0.2 itself still gets the sad greeting
  // and 0.21 gets the happy one.
  for (Case c : {Case{0.21f, SoundType::HappyGreeting, SoundType::SadGreeting},
                 Case{0.2f, SoundType::SadGreeting, SoundType::HappyGreeting}}) {
    CatHome g;
    g.SetNeed(StateType::Feeling, c.feeling);
    g.Seconds(3);  // the first cat's greeting no longer holds the same sound back
    g.ClearSounds();
    // A second cat, placed after the game started, runs its loading steps at its first frame.
    auto json = engine::LoadJsonFile((std::filesystem::path(__FILE__).parent_path() / "fixtures/cat_home.json").string());
    engine::Object* other = g.eng.world().Instantiate(*json);
    g.Frame();
    // The lookup goes through the new object and not through g, because g.cat is still the first
    // cat.
    Character* cat = other->Find("Living/Cat")->GetComponent<Character>();
    EXPECT_EQ(cat->state, Character::State::Thought) << c.feeling;
    // The sounds were cleared before the second cat was made, so a count of one is its greeting
    // alone, and the count of zero below shows that the two greetings exclude each other.
    EXPECT_EQ(g.Sounds(c.greeting), 1) << c.feeling;
    EXPECT_EQ(g.Sounds(c.not_), 0) << c.feeling;
    // Its hit box stands on its feet.
    EXPECT_FLOAT_EQ(other->Find("Living/Cat/Box")->GetComponent<BoxColliderGraphic>()->offset.y, 200);
  }
}

TEST(CatReactions, EachShortReactionPlaysItsAnimation) {
  struct Case {
    const char* name;
    // A plain function pointer is enough here because the lambdas in the table capture nothing.
    void (*act)(Character&);
    const char* animation;
    float feeling;
  };
  // The two taste rows make the same call and differ in feeling alone: 0.5 counts as happy and
  // 0.49 as sad.
  const Case cases[] = {
      {"giggle", [](Character& c) { c.Giggle(); }, "giggle", 0.9f},
      {"relax", [](Character& c) { c.Relax(); }, "relax", 0.9f},
      {"mouth open", [](Character& c) { c.Mouth(true); }, "idle_bath", 0.9f},
      {"taste happy", [](Character& c) { c.Taste(true); }, "open_mouth_happy", 0.5f},
      {"taste sad", [](Character& c) { c.Taste(true); }, "open_mouth_sad", 0.49f},
      {"asleep", [](Character& c) { c.Sleeping(true); }, "sleep", 0.9f},
  };
  for (const Case& c : cases) {
    CatHome g;
    g.SetNeed(StateType::Feeling, c.feeling);
    c.act(*g.cat);
    // The animation is read after one frame, so a reaction has had an update in which to start.
    g.Frame();
    EXPECT_EQ(g.Anim(), c.animation) << c.name;
  }
  // A fresh cat checks how a reaction ends: the giggle sounds once, and 1.3 s later the idle is
  // back without another call.
  CatHome g;
  g.ClearSounds();
  g.cat->Giggle();
  EXPECT_EQ(g.Sounds(SoundType::Giggle), 1);
  g.Seconds(1.3f);
  EXPECT_EQ(g.Anim(), "idle_happy") << "back to the idle once it has giggled";
  g.cat->Mouth(true);
  // Opening and closing the mouth with no frame between them must leave the idle in place, so the
  // last call wins.
  g.cat->Mouth(false);
  g.Frame();
  EXPECT_EQ(g.Anim(), "idle_happy");
}

TEST(CatReactions, TheSparklesHideAfterTwoSecondsEvenWhenTheGamesTimersAreCancelled) {
  CatHome g;
  engine::Object* stars = g.Find("Living/Cat/Stars");
  g.cat->ActiveStarFx();
  EXPECT_TRUE(stars->activeSelf());
  // KillAll comes straight after the sparkles start. If their hiding depended on a timer that this
  // call cancels, they would stay on the cat for good.
  TweenExtensions::KillAll();
  // The checks at 1.9 s and 2.1 s bracket the two seconds.
  g.Seconds(1.9f);
  EXPECT_TRUE(stars->activeSelf());
  g.Seconds(0.2f);
  EXPECT_FALSE(stars->activeSelf());
}

TEST(CatPoints, TheMarkPointsAndTheMouthFollowTheirBonesAsTheCatMoves) {
  CatHome g;
  auto bone = [&](const char* name) { return g.cat->anim->BoneWorldPosition(name); };
  auto at = [&](const char* path) { return g.Find(path)->transform().Position().xy(); };
  // Mark points and bones are paired by number, D1 with dirt1 up to D10 with dirt10, so renaming
  // or renumbering one side breaks the match.
  for (int k = 1; k <= 10; ++k) {
    std::string d = "Living/Cat/D" + std::to_string(k);
    engine::Vec2 b = bone(("dirt" + std::to_string(k)).c_str());
    EXPECT_NEAR(at(d.c_str()).x, b.x, 1e-4) << d;
    EXPECT_NEAR(at(d.c_str()).y, b.y, 1e-4) << d;
  }
  // The mouth's place is kept from before the lift, so the last height comparison shows that the
  // point really moved and did not just agree with a bone standing still.
  engine::Vec2 mouth = g.cat->MouthPosition();
  g.cat->StateContinue();
  g.Carry({2, 0.6f}, false);
  EXPECT_NEAR(g.cat->MouthPosition().x, bone("mouth").x, 1e-4);
  EXPECT_NEAR(g.cat->MouthPosition().y, bone("mouth").y, 1e-4);
  EXPECT_GT(g.cat->MouthPosition().y, mouth.y) << "lifted with the cat";
  // A scrub at a mark's bone finds that mark wherever the cat stands.
  EXPECT_EQ(g.cat->GetDirtyId(bone("dirt7")).id, 7);
}
