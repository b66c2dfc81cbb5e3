// The home cat's side of its marks and clothes (the coin for a scrub, the bath's skin, none in
// the tutorial), the sounds of its animation events, its dump, its rooms and its bubble.
#include <gtest/gtest.h>

#include "cat_fixture.h"
#include "core/game_utils.h"
#include "home/rooms/sprite_size.h"
#include "platform/scene/skeleton/skeleton_graphic.h"
#include "platform/scene/ui/image.h"

using home_test::CatHome;
using Home::Character;

TEST(CatDirt, RemovingScrubbedMarksPaysOneCoinOnlyWhenTheCatHadMarks) {
  CatHome g;
  int coins = GameUtils::Coin();
  g.cat->SetDirty(0.65f);
  auto ids = g.cat->DirtyIds();
  // The coin is paid for the call and not for each mark: two marks go here for one coin. The 99 is
  // not among the cat's marks and does no harm.
  g.cat->RemoveDirty({ids[0], ids[1], 99});
  EXPECT_EQ(GameUtils::Coin(), coins + 1);
  // Cleanliness of 0.65 gave four marks, so the last two are left, in their old order.
  EXPECT_EQ(g.cat->DirtyIds(), (std::vector<int>{ids[2], ids[3]}));
  g.cat->RemoveDirty({ids[2], ids[3]});
  EXPECT_EQ(GameUtils::Coin(), coins + 2);
  g.cat->RemoveDirty({1, 2});
  EXPECT_EQ(GameUtils::Coin(), coins + 2) << "no marks, no coin";
}

TEST(CatSkin, TheBathSkinAndTheTutorialKeepTheirOwnMarks) {
  CatHome g;
  g.SetNeed(StateType::Dirty, 0.3f);
  // The saved need and the marks on the cat are set separately. At 0.3 seven marks are drawn, so a
  // dirtier cat wears more of them.
  g.cat->SetDirty(0.3f);
  ASSERT_EQ(g.MarksDrawn(), 7);
  // The bath skin changes the clothes only: the bare body shows and the same seven marks stay for
  // scrubbing.
  g.cat->SetSkinInBath();
  EXPECT_TRUE(g.Wears("Ao_Nhatam/Bath"));
  EXPECT_TRUE(g.Wears("Body/Body"));
  EXPECT_EQ(g.MarksDrawn(), 7);
  g.gm->SetTutorialType(GameManager::Tutorial::Eat);
  // The marks are worked out again when the skin is set, so the tutorial step has to be in place
  // before this call.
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
    // Each event gets a fresh home, so its count of one cannot include a sound from the event
    // before.
    CatHome g;
    g.ClearSounds();
    g.cat->OnAnimationEvent(name);
    EXPECT_EQ(g.Sounds(sound), 1) << name;
  }
  CatHome g;
  g.cat->OnAnimationEvent("fire");
  EXPECT_TRUE(g.Find("Living/Cat/Chilli")->activeSelf());
  // The length of the whole list of started sounds is compared, so a sound of any type would be
  // caught, not just a purr.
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
  // Pausing takes the bubble away, and the dump then holds a JSON null for it instead of a name.
  g.cat->StatePause();
  EXPECT_TRUE(g.cat->DumpCat()["bubble"].is_null());
  EXPECT_EQ(g.cat->DumpCat()["state"], "None");
}

TEST(CatRooms, EnteringARoomWithOrWithoutGoingBackToTheStandingPoint) {
  CatHome g;
  g.cat->StatePause();
  // This walk is refused because the cat is paused. The same call after StateContinue is the one
  // that moves it.
  g.cat->WalkingToTarget({2, 0, 0});
  g.cat->StateContinue();
  g.cat->WalkingToTarget({2, 0, 0});
  g.Seconds(2.1f);
  engine::Vec2 walked = g.CatAt();
  g.cat->StatePause();
  // With these flags the move changes the parent and nothing else: place, state and facing stay.
  // The opposite flags further down send the cat to its standing point and set it thinking.
  g.cat->GoToRoom(g.Find("Kitchen"), false, true);
  EXPECT_EQ(g.cat->gameObject().parent(), g.Find("Kitchen"));
  // Children are drawn in order, so being the last child puts the cat in front of the room's
  // furniture.
  EXPECT_EQ(g.Find("Kitchen")->Child(g.Find("Kitchen")->ChildCount() - 1), &g.cat->gameObject()) << "drawn on top";
  EXPECT_NEAR(g.CatAt().x, walked.x, 1e-4) << "keeps its place";
  EXPECT_EQ(g.cat->state, Character::State::None) << "and its state";
  // Facing right is a scale of -1 on x, not a rotation, so changing parents must keep the sign and
  // leave the rotation at 0.
  EXPECT_EQ(g.cat->transform().LocalScale().x, -1) << "still facing right";
  EXPECT_EQ(g.cat->transform().LocalRotation(), 0) << "a mirrored cat is not turned round by the move";
  g.cat->GoToRoom(g.Find("Bathroom"), true, false);
  EXPECT_EQ(g.CatAt().x, g.cat->Origin().x);
  EXPECT_EQ(g.cat->state, Character::State::Thought);
  EXPECT_TRUE(g.Wears("Ao_Nhatam/Bath"));
}

TEST(CatBubble, TheIconShowsItsPictureAtItsOwnSizeTimesTheScale) {
  CatHome g;
  Home::Bubble* bubble = g.cat->bubble.Get();
  auto* icon = bubble->icon.Get();
  for (Home::Bubble::BubbleType type : {Home::Bubble::BubbleType::Hungry, Home::Bubble::BubbleType::Toilet}) {
    bubble->State(type);
    // The type's numeric value is the index into the list of pictures, so the two have to keep the
    // same order.
    std::string sprite = bubble->sprites[std::size_t(type)];
    EXPECT_EQ(icon->sprite, sprite);
    auto size = SpriteSize(sprite);
    ASSERT_TRUE(size) << sprite;
    // The size follows the picture and not the icon's earlier size: one of 100 by 80 would be
    // shown at 75 by 60.
    EXPECT_FLOAT_EQ(icon->transform().SizeDelta().x, size->x * 0.75f);
    EXPECT_FLOAT_EQ(icon->transform().SizeDelta().y, size->y * 0.75f);
  }
  // A missing picture keeps the icon as it was, with a warning.
  bubble->sprites.resize(2);
  engine::Vec2 before = icon->transform().SizeDelta();
  // Two pictures are left, at indexes 0 and 1, and Sleep's index lies past them. The lookup must
  // warn and leave the size alone, not read beyond the end.
  bubble->State(Home::Bubble::BubbleType::Sleep);
  EXPECT_EQ(icon->transform().SizeDelta().x, before.x);
  EXPECT_TRUE(g.Logged("no picture for Sleep"));
}
