// What each food does to the cat: the needs it changes, the eating animation the needs before
// the meal choose, the mood after it, and the chilli's reaction.
#include <gtest/gtest.h>

#include "kitchen_fixture.h"

using home_test::Kitchen;

namespace {

// Used in two scales: Set takes fractions from 0 to 1, while the expected values in the first test
// are percent.
struct Needs {
  float feeling, satiety, dirty, alertness;
};

void Set(Kitchen& g, Needs n) {
  g.SetNeed(StateType::Feeling, n.feeling);
  g.SetNeed(StateType::Satiety, n.satiety);
  g.SetNeed(StateType::Dirty, n.dirty);
  g.SetNeed(StateType::Alertness, n.alertness);
}

// Reads back in percent, so a need set to 0.4 comes out as 40.
float Now(Kitchen& g, StateType t) { return g.Need(t); }

// Feeds a cat whose Feeling and Satiety (0..1) are as given.
void Feed(Kitchen& g, float feeling, float satiety, FoodType type, int ability) {
  // Both needs must be in place before the meal, since the eating animation is chosen from them.
  // Dirty and Alertness keep what the home started with.
  g.SetNeed(StateType::Feeling, feeling);
  g.SetNeed(StateType::Satiety, satiety);
  g.cat->Eating(type, ability);
}

// Runs while the cat plays `animation`, the lock held every frame; then it is free and idles.
void LockHeldThrough(Kitchen& g, const std::string& animation) {
  // The animation must already be playing, or the loop is skipped and only the end state is
  // checked. The limit of 600 frames turns an animation that never ends into a failure instead of
  // a hang.
  for (int i = 0; i < 600 && g.Anim() == animation; ++i) {
    ASSERT_TRUE(GameManager::IsAction) << animation;
    g.Frame();
  }
  EXPECT_FALSE(GameManager::IsAction);
  EXPECT_EQ(g.Anim(), g.cat->IdleAnimationName());
}

}  // namespace

TEST(Eating, EachKindChangesItsNeeds) {
  struct Case {
    FoodType type;
    int ability;
    Needs after;  // percent
    bool cured;
    bool earns;
  };
  // Every case starts from 40, 30, 40 and 20 percent. Pizza's 35 lifts satiety from 30 to 65 and
  // the chilli's 5 lifts it to 35, while Sleep's 100 on top of 20 stops at 100.
  const Case cases[] = {
      {FoodType::MaxEnergy, 100, {100, 100, 100, 100}, false, true},
      {FoodType::Sleep, 100, {40, 30, 40, 100}, false, true},
      {FoodType::Sick, 100, {40, 30, 40, 20}, true, false},
      {FoodType::Pizza, 35, {40, 65, 40, 20}, false, true},
      {FoodType::Chilli, 5, {40, 35, 40, 20}, false, true},
  };
  for (const Case& c : cases) {
    Kitchen g;
    SCOPED_TRACE(std::string(FoodTypeName(c.type)));
    Set(g, {0.4f, 0.3f, 0.4f, 0.2f});
    // The cat is sick in every case, so the cured column also proves that the other foods leave
    // the sickness alone.
    GameState::Current().Chores().SetIsSick(true);
    float exp = 0;
    // Installed after the needs are set, so the sum holds only what the meal itself earns.
    GameState::Current().SetExperienceListener([&](float e) { exp += e; });
    g.cat->Eating(c.type, c.ability);
    EXPECT_NEAR(Now(g, StateType::Feeling), c.after.feeling, 0.1);
    EXPECT_NEAR(Now(g, StateType::Satiety), c.after.satiety, 0.1);
    EXPECT_NEAR(Now(g, StateType::Dirty), c.after.dirty, 0.1);
    EXPECT_NEAR(Now(g, StateType::Alertness), c.after.alertness, 0.1);
    EXPECT_EQ(!GameState::Current().Chores().IsSick(), c.cured);
    EXPECT_EQ(exp > 0, c.earns);
    EXPECT_TRUE(GameManager::IsAction);
  }
}

TEST(Eating, TheMedicineCureIsSaved) {
  Kitchen g;
  GameState::Current().Chores().SetIsSick(true);
  g.ClearSounds();
  g.cat->Eating(FoodType::Sick, 100);
  EXPECT_EQ(g.Sounds(SoundType::HealingCat), 1);
  EXPECT_EQ(g.Sounds(SoundType::Eat), 0);
  // The default of -1 tells a key that was never written from the saved 0 of a healthy cat.
  EXPECT_EQ(MyPref::GetInt("Sick", -1), 0);
}

TEST(Eating, TheNeedsBeforeTheMealChooseHowItIsEaten) {
  struct Case {
    float feeling, satiety;
    const char* animation;
  };
  // The values sit close to the limits: a feeling of 0.5 still eats happily and 0.49 does not,
  // while a satiety of 0.96 brings the full animation even to a sad cat and 0.94 does not.
  const Case cases[] = {{0.2f, 0.96f, "eat_full2"}, {0.5f, 0.5f, "eat_happy"}, {0.49f, 0.94f, "eat_sad"}};
  for (const Case& c : cases) {
    Kitchen g;
    Feed(g, c.feeling, c.satiety, FoodType::Apple, 1);
    EXPECT_EQ(g.Anim(), c.animation) << c.feeling << " " << c.satiety;
  }
}

TEST(Eating, AFullHappyCatPlaysItsHappyIdleWithTheSoundHalfASecondIn) {
  Kitchen g;
  Feed(g, 0.8f, 0.9f, FoodType::Pizza, 35);
  ASSERT_EQ(g.Anim(), "eat_happy");
  ASSERT_TRUE(g.WaitFor("food_happy_idle", 6));
  EXPECT_TRUE(GameManager::IsAction);
  // Cleared as the idle begins, so the counts at 0.4 s and 0.6 s bracket a sound due at half a
  // second.
  g.ClearSounds();
  g.Seconds(0.4f);
  EXPECT_EQ(g.Sounds(SoundType::EatFullHappy), 0);
  g.Seconds(0.2f);
  EXPECT_EQ(g.Sounds(SoundType::EatFullHappy), 1);
  LockHeldThrough(g, "food_happy_idle");
}

TEST(Eating, TheMoodAfterAMealFollowsTheNeedsAfterIt) {
  struct Case {
    float feeling, satiety;
    int ability;
    const char* mood;
  };
  // A meal that leaves a happy cat short of full, and a sad one.
  const Case cases[] = {{0.8f, 0.2f, 10, "happy"}, {0.3f, 0.2f, 10, "food_tired_idle"}};
  for (const Case& c : cases) {
    Kitchen g;
    // Satiety and ability are the same in both cases, which leaves feeling, 0.8 against 0.3, to
    // decide the mood.
    Feed(g, c.feeling, c.satiety, FoodType::Egg, c.ability);
    ASSERT_TRUE(g.WaitFor(c.mood, 6)) << c.mood;
    LockHeldThrough(g, c.mood);
  }
}

TEST(Eating, AChilliWaitsTwoSecondsThenBurnsAndHoldsTheLockToTheEnd) {
  Kitchen g;
  Feed(g, 0.8f, 0.3f, FoodType::Chilli, 5);
  EXPECT_EQ(g.Anim(), "eat_happy");
  g.Seconds(1.9f);
  // Only rules out the burn, 0.1 s before it is due; which animation fills the wait is left open.
  EXPECT_NE(g.Anim(), "spicy");
  g.Seconds(0.2f);
  EXPECT_EQ(g.Anim(), "spicy");
  // The burn is already playing here, so the one sound counted at the end must come during the
  // animation, not at its first frame.
  g.ClearSounds();
  LockHeldThrough(g, "spicy");
  EXPECT_EQ(g.Sounds(SoundType::Spicy), 1);
}

TEST(Eating, TheTutorialsFirstMealCountsAHundredWhateverWasFed) {
  Kitchen g;
  // From zero the apple's own 8 would leave satiety near 8, so reading 100 shows that the
  // tutorial's amount replaced it.
  g.SetNeed(StateType::Satiety, 0);
  g.gm->SetTutorialType(GameManager::Tutorial::Eat);
  g.cat->Eating(FoodType::Apple, 8);
  EXPECT_NEAR(Now(g, StateType::Satiety), 100, 0.1);
  g.gm->SetTutorialType(GameManager::Tutorial::None);
}
