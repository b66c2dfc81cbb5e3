// The home's actions that change more than one saved value reach the disk in one commit: killed
// between their writes, the store holds a meal, a rinse or a night's tick wholly or not at all,
// level-up and reward included.
#include <gtest/gtest.h>

#include <functional>

#include "bath_fixture.h"
#include "core/game_utils.h"
#include "home/profile.h"
#include "home/rooms/bed_room.h"
#include "home/rooms/food_table.h"
#include "home/rooms/item_food.h"
#include "home/rooms/kitchen.h"
#include "one_commit.h"
#include "platform/scene/ui/image.h"

namespace {

using bath_test::BathHome;

// One experience point short of level 2, whose reward is then paid.
void NearlyLevelTwo() {
  GameUtils::SetLevel(0);
  GameUtils::SetExp(float(GameState::Current().Levels().levels[0].exp) - 1);
}

// The player feeds a pizza from the open fridge, and the meal brings a level with its reward.
one_commit::Played Meal(int killAfter) {
  BathHome g;
  g.home->SwitchRoom(Home::RoomType::Kitchen);
  g.Run(0.5f);
  Food* pizza = GameState::Current().Food().GetFood(FoodType::Pizza);
  pizza->Current = 0;
  GameState::Current().Food().BuyFood(*pizza, 2);
  g.SetNeed(StateType::Satiety, 0.2f);
  NearlyLevelTwo();
  g.home->Kitchen()->ShowItem();
  g.Run(0.2f);
  Home::ItemFood* slot = nullptr;
  for (auto& ref : g.home->FoodTable()->itemFoodList)
    if (ref && ref->type == FoodType::Pizza) slot = ref.Get();
  EXPECT_NE(slot, nullptr);
  engine::Object& food = slot->foodImage->gameObject();
  const engine::Vec2 from = food.transform().Position().xy();
  const engine::Vec2 bite = food.Child(0) ? food.Child(0)->transform().Position().xy() : from;
  const engine::Vec2 to = g.cat->MouthPosition() - (bite - from);
  g.Press(from);
  for (int k = 1; k <= 10; ++k) g.Move(from + (to - from) * (float(k) / 10));
  one_commit::Played p;
  one_commit::KillAt(g.store, killAfter, p);
  g.Release(to);
  one_commit::Done(g.store, p);
  EXPECT_EQ(pizza->Current, 1) << "eaten";
  return p;
}

// Two scrubbed marks rinsed under the shower: their coin and the cleanliness they give.
one_commit::Played Rinse(int killAfter) {
  BathHome g;
  g.SetNeed(StateType::Dirty, 0.0f);
  g.IntoTheBath();
  g.Scrub({1, 5});
  g.LetGo();
  g.Run(0.2f);
  one_commit::Played p;
  one_commit::KillAt(g.store, killAfter, p);
  g.Shower(1.1f);
  one_commit::Done(g.store, p);
  EXPECT_TRUE(g.bath->ScrubbedIds().empty()) << "rinsed";
  return p;
}

// A second of sleep that brings a level with its reward.
one_commit::Played SleepTick(int killAfter) {
  BathHome g;
  g.SetNeed(StateType::Alertness, 0.5f);
  NearlyLevelTwo();
  Home::BedRoom& bed = *g.home->BedRoom();
  // The night's second, driven alone as the bedroom's own test does.
  GameManager::IsSleeping = true;
  g.eng.world().SetFrameDelta(Home::BedRoom::kTick + bed.TimeLeft());
  one_commit::Played p;
  one_commit::KillAt(g.store, killAfter, p);
  bed.Update();
  one_commit::Done(g.store, p);
  EXPECT_EQ(GameUtils::Level(), 1) << "a level gained";
  return p;
}

// Experience from the home's profile panel that brings a level: the level, the experience left
// over and the reward.
one_commit::Played LevelUp(int killAfter) {
  BathHome g;
  NearlyLevelTwo();
  one_commit::Played p;
  one_commit::KillAt(g.store, killAfter, p);
  g.home->profile->CollectExp(3);
  one_commit::Done(g.store, p);
  EXPECT_EQ(GameUtils::Level(), 1) << "a level gained";
  return p;
}

TEST(OneCommit, ALevelUpWithItsRewardIsWholeOrAbsent) { one_commit::ExpectWholeOrAbsent(LevelUp); }

TEST(OneCommit, AMealWithTheLevelItBringsIsWholeOrAbsent) { one_commit::ExpectWholeOrAbsent(Meal); }

TEST(OneCommit, ARinseWithItsCoinIsWholeOrAbsent) { one_commit::ExpectWholeOrAbsent(Rinse); }

TEST(OneCommit, ASleepTickWithTheLevelItBringsIsWholeOrAbsent) { one_commit::ExpectWholeOrAbsent(SleepTick); }

}  // namespace
