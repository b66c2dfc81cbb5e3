// Dirt marks, clothes, the sounds of the cat's animation events and the cat's dump.
#include <gtest/gtest.h>

#include <algorithm>

#include "cat_fixture.h"
#include "core/game_utils.h"
#include "home/rooms/sprite_size.h"
#include "platform/scene/skeleton/skeleton_graphic.h"
#include "platform/scene/ui/image.h"

using home_test::CatHome;
using Home::Character;

namespace {


// Whether every attachment of the data's skin `name` is in the cat's combined skin.
bool Wears(CatHome& g, const std::string& name) {
  const engine::Skeleton* skeleton = g.cat->anim->skeleton();
  const engine::Skin* worn = skeleton->GetSkin();
  const engine::Skin* part = skeleton->Data().FindSkin(name);
  if (!worn || !part || part->Empty()) return false;
  for (const auto& [slot, attachments] : part->slots)
    for (const auto& [attachment, data] : attachments)
      if (worn->Find(slot, attachment) != data) return false;
  return true;
}

}  // namespace

// The extra mark is added above half a mark's worth, so the count is not monotonic.
TEST(CatDirt, TheNumberOfMarksFollowsTheCleanlinessAsTheGameCountsIt) {
  const std::pair<float, int> cases[] = {{1.0f, 0}, {0.55f, 5}, {0.56f, 6}, {0.61f, 4}, {0.0f, 10},
                                         {0.65f, 4}, {0.7f, 3},  {0.05f, 10}, {0.99f, 2}};
  for (auto [amount, marks] : cases) EXPECT_EQ(Character::DirtMarkCount(amount), marks) << amount;
}

TEST(CatDirt, MarksAreDrawnBelowSeventyAndKeptWhileTheCatIsCleaner) {
  CatHome g;
  g.cat->SetDirty(0.65f);
  ASSERT_EQ(g.cat->DirtyIds().size(), 4u);
  EXPECT_EQ(g.MarksDrawn(), 4);
  for (int k : g.cat->DirtyIds())
    EXPECT_NE(g.cat->anim->skeleton()->GetAttachment("TURNON-d" + std::to_string(k)), nullptr) << k;
  auto ids = g.cat->DirtyIds();
  g.cat->SetDirty(0.75f);
  EXPECT_EQ(g.MarksDrawn(), 0) << "clean enough: none drawn";
  EXPECT_EQ(g.cat->DirtyIds(), ids) << "but none taken off";
  g.cat->SetDirty(0.3f);
  EXPECT_EQ(g.cat->DirtyIds().size(), 7u);
  EXPECT_TRUE(std::equal(ids.begin(), ids.end(), g.cat->DirtyIds().begin())) << "new marks join the old";
  auto sorted = g.cat->DirtyIds();
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "no mark twice";
}

TEST(CatDirt, TheNearestMarkPointWithinHalfAUnitAnswers) {
  CatHome g;
  // Points placed by hand between frames, before their bones move them again.
  for (int k = 1; k <= 10; ++k)
    g.Find("Living/Cat/D" + std::to_string(k))->transform().SetPosition({100.0f + float(k), 100, 0});
  g.Find("Living/Cat/D3")->transform().SetPosition({1, 1, 0});
  g.Find("Living/Cat/D4")->transform().SetPosition({1.5f, 1, 0});
  Home::Dirty d = g.cat->GetDirtyId({1.1f, 1});
  EXPECT_EQ(d.id, 3);
  EXPECT_FLOAT_EQ(d.point.x, 1);
  EXPECT_EQ(g.cat->GetDirtyId({1.3f, 1}).id, 4) << "the nearer of two";
  EXPECT_EQ(g.cat->GetDirtyId({1.25f, 1}).id, 3) << "a tie keeps the first";
  d = g.cat->GetDirtyId({1, 1.5f});
  EXPECT_EQ(d.id, 0) << "half a unit away is not near enough";
  EXPECT_EQ(d.point.x, 0);
  EXPECT_EQ(d.point.y, 0);
}

TEST(CatDirt, RemovingScrubbedMarksPaysOneCoinOnlyWhenTheCatHadMarks) {
  CatHome g;
  int coins = GameUtils::Coin();
  g.cat->SetDirty(0.65f);
  auto ids = g.cat->DirtyIds();
  g.cat->RemoveDirty({ids[0], ids[1], 99});
  EXPECT_EQ(GameUtils::Coin(), coins + 1);
  EXPECT_EQ(g.cat->DirtyIds(), (std::vector<int>{ids[2], ids[3]}));
  g.cat->RemoveDirty({ids[2], ids[3]});
  EXPECT_EQ(GameUtils::Coin(), coins + 2);
  g.cat->RemoveDirty({1, 2});
  EXPECT_EQ(GameUtils::Coin(), coins + 2) << "no marks, no coin";
}

TEST(CatSkin, ClothesTheSkeletonLacksAreLeftOffAndTheMarksComeBack) {
  CatHome g;
  g.SetNeed(StateType::Dirty, 0.3f);
  g.cat->SetDirty(0.3f);
  ASSERT_EQ(g.MarksDrawn(), 7);
  GameState::Current().Wardrobe().FashionUsing("Hat", "Crown");
  GameState::Current().Wardrobe().FashionUsing("Glasses", "Sparkly");  // no such skin in the skeleton
  g.cat->SetSkin();
  EXPECT_EQ(g.cat->anim->skeleton()->GetSkin()->name, "custom");
  EXPECT_TRUE(Wears(g, "Body/Body"));
  EXPECT_TRUE(Wears(g, "Hat/Crown"));
  EXPECT_TRUE(g.Logged("Glasses/Sparkly"));
  EXPECT_EQ(g.MarksDrawn(), 7) << "redrawn after the slots were reset";
  g.cat->SetSkinInBath();
  EXPECT_TRUE(Wears(g, "Ao_Nhatam/Bath"));
  EXPECT_EQ(g.MarksDrawn(), 7);
  g.gm->SetTutorialType(GameManager::Tutorial::Eat);
  g.cat->SetSkin();
  EXPECT_EQ(g.MarksDrawn(), 0) << "no marks during the tutorial";
}

TEST(CatEvents, EachAnimationEventPlaysItsSound) {
  const std::pair<const char*, SoundType> cases[] = {
      {"pooping_hamom", SoundType::PoopMouth}, {"pooping_nhammat", SoundType::PoopEnd},
      {"sound_xanuoc", SoundType::ToiletFlush}, {"fire", SoundType::Spicy},
      {"popup/turnon_popup_eatfull", SoundType::Blow},
  };
  for (auto [name, sound] : cases) {
    CatHome g;
    g.ClearSounds();
    g.cat->OnAnimationEvent(name);
    EXPECT_EQ(g.Sounds(sound), 1) << name;
  }
  CatHome g;
  g.cat->OnAnimationEvent("fire");
  EXPECT_TRUE(g.Find("Living/Cat/Chilli")->activeSelf());
  std::size_t before = AudioManager::Instance->SoundsStarted().size();
  g.cat->OnAnimationEvent("purr");
  g.Frame();
  EXPECT_EQ(AudioManager::Instance->SoundsStarted().size(), before) << "other events are ignored";
}

TEST(CatDump, TheDumpTellsStateAnimationPlaceAndBubble) {
  CatHome g;
  g.SetNeed(StateType::Satiety, 0.1f);
  g.cat->StateContinue();
  ASSERT_TRUE(g.WaitFor("thought_bubble_hungry", 4.1f));
  engine::Json d = g.cat->DumpCat();
  EXPECT_EQ(d["state"], "Thought");
  EXPECT_EQ(d["animation"], "thought_bubble_hungry");
  EXPECT_FLOAT_EQ(d["x"].get<float>(), g.CatAt().x);
  EXPECT_FLOAT_EQ(d["y"].get<float>(), g.CatAt().y);
  EXPECT_EQ(d["bubble"], "Hungry");
  g.cat->StatePause();
  EXPECT_TRUE(g.cat->DumpCat()["bubble"].is_null());
  EXPECT_EQ(g.cat->DumpCat()["state"], "None");
}

TEST(CatRooms, EnteringARoomWithOrWithoutGoingBackToTheStandingPoint) {
  CatHome g;
  g.cat->StatePause();
  g.cat->WalkingToTarget({2, 0, 0});
  g.cat->StateContinue();
  g.cat->WalkingToTarget({2, 0, 0});
  g.Seconds(2.1f);
  engine::Vec2 walked = g.CatAt();
  g.cat->StatePause();
  g.cat->GoToRoom(g.Find("Kitchen"), false, true);
  EXPECT_EQ(g.cat->gameObject().parent(), g.Find("Kitchen"));
  EXPECT_EQ(g.Find("Kitchen")->Child(g.Find("Kitchen")->ChildCount() - 1), &g.cat->gameObject()) << "drawn on top";
  EXPECT_NEAR(g.CatAt().x, walked.x, 1e-4) << "keeps its place";
  EXPECT_EQ(g.cat->state, Character::State::None) << "and its state";
  EXPECT_EQ(g.cat->transform().LocalScale().x, -1) << "still facing right";
  EXPECT_EQ(g.cat->transform().LocalRotation(), 0) << "a mirrored cat is not turned round by the move";
  g.cat->GoToRoom(g.Find("Bathroom"), true, false);
  EXPECT_EQ(g.CatAt().x, g.cat->Origin().x);
  EXPECT_EQ(g.cat->state, Character::State::Thought);
  EXPECT_TRUE(Wears(g, "Ao_Nhatam/Bath"));
}

TEST(CatBubble, TheIconShowsItsPictureAtItsOwnSizeTimesTheScale) {
  CatHome g;
  Home::Bubble* bubble = g.cat->bubble.Get();
  auto* icon = bubble->icon.Get();
  for (Home::Bubble::BubbleType type : {Home::Bubble::BubbleType::Hungry, Home::Bubble::BubbleType::Toilet}) {
    bubble->State(type);
    std::string sprite = bubble->sprites[std::size_t(type)];
    EXPECT_EQ(icon->sprite, sprite);
    auto size = Home::SpriteSize(sprite);
    ASSERT_TRUE(size) << sprite;
    EXPECT_FLOAT_EQ(icon->transform().SizeDelta().x, size->x * 0.75f);
    EXPECT_FLOAT_EQ(icon->transform().SizeDelta().y, size->y * 0.75f);
  }
  // A missing picture keeps the icon as it was, with a warning.
  bubble->sprites.resize(2);
  engine::Vec2 before = icon->transform().SizeDelta();
  bubble->State(Home::Bubble::BubbleType::Sleep);
  EXPECT_EQ(icon->transform().SizeDelta().x, before.x);
  EXPECT_TRUE(g.Logged("no picture for Sleep"));
}
