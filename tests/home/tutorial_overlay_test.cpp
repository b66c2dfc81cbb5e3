// The tutorial's overlay: the dimming before each highlighted button, the hand, the money bar
// and the four button taps, over the test home.
#include <gtest/gtest.h>

#include "core/game_utils.h"
#include "tutorial_fixture.h"

using home_test::TutorialHome;
using Home::RoomType;
using Home::Tutorial;

// The bar's label already carries the saved balance while the bar is hidden, so showing the bar
// never starts from an empty text.
TEST(TutorialOverlay, ComesUpWithNothingShownAndTheMoneyBarOutOfView) {
  TutorialHome g;
  ASSERT_TRUE(g.tutorial) << "the template makes the overlay";
  EXPECT_FALSE(g.tutorial->IsBgShown());
  EXPECT_FALSE(g.tutorial->IsHandShown());
  EXPECT_EQ(g.tutorial->ShownButton(), "");
  EXPECT_FALSE(g.tutorial->IsMoneyShown());
  engine::Vec2 top = g.Part("Top")->transform().AnchoredPosition();
  EXPECT_GT(top.y, 0) << "above the top edge";
  EXPECT_EQ(g.Part("Top/CoinBar/Value")->GetComponent<engine::Text>()->text, std::to_string(GameUtils::Coin()));
  EXPECT_TRUE(g.eng.world().IsPersistent(*g.overlay)) << "it outlives the loading of the home";
}

// The checks follow one timeline from Show(): at 0.3 s the dimming is still clear, at 0.45 s it is
// part of the way, and by 0.65 s it has reached kDimAlpha and the button and hand are up.
TEST(TutorialOverlay, TheButtonAndTheHandWaitForTheDimmingAndTapsAreRefusedMeanwhile) {
  TutorialHome g;
  g.tutorial->Show();
  EXPECT_TRUE(g.tutorial->IsFading());
  EXPECT_TRUE(g.tutorial->IsBgShown());
  // The dimming counts as shown from the call on, though it is still fully transparent, so
  // IsBgShown() says nothing about how dark it is.
  EXPECT_FLOAT_EQ(g.DimAlpha(), 0);
  EXPECT_EQ(g.tutorial->ShownButton(), "");
  EXPECT_FALSE(g.tutorial->IsHandShown());
  g.Seconds(0.3f);
  EXPECT_NEAR(g.DimAlpha(), 0, 0.03f) << "the fade waits 0.3 s";
  g.Tap(g.tutorial->btnKitchen);
  EXPECT_EQ(g.hm->CurrentRoomType(), RoomType::Living) << "refused while the dimming fades in";
  g.Seconds(0.15f);
  EXPECT_GT(g.DimAlpha(), 0.1f) << "half-way through the fade";
  EXPECT_LT(g.DimAlpha(), Tutorial::kDimAlpha - 0.05f);
  EXPECT_EQ(g.tutorial->ShownButton(), "");
  g.Seconds(0.2f);
  EXPECT_FALSE(g.tutorial->IsFading());
  EXPECT_NEAR(g.DimAlpha(), Tutorial::kDimAlpha, 1e-4);
  EXPECT_EQ(g.tutorial->ShownButton(), "kitchen");
  EXPECT_TRUE(g.tutorial->IsHandShown());
  engine::Vec2 at = g.tutorial->btnKitchen->transform().Position().xy();
  EXPECT_NEAR(g.HandAt().x, at.x, 1e-4) << "the hand on the highlighted button";
  EXPECT_NEAR(g.HandAt().y, at.y, 1e-4);
  EXPECT_FALSE(g.tutorial->IsHandMoving());
}

// Each Show() moves one place along a fixed order, whatever became of the button before it. It
// doesn't hide that button, so the loop hides all four itself before the next call.
TEST(TutorialOverlay, EachShowHighlightsTheNextRoomInTheScriptsOrder) {
  TutorialHome g;
  for (const char* expected : {"kitchen", "bath", "bed", "living"}) {
    g.tutorial->Show();
    g.Seconds(0.7f);
    EXPECT_EQ(g.tutorial->ShownButton(), expected);
    // Only one is up at a time: the last one is hidden for the next.
    g.tutorial->btnKitchen->SetActive(false);
    g.tutorial->btnBathroom->SetActive(false);
    g.tutorial->btnBedRoom->SetActive(false);
    g.tutorial->btnLivingRoom->SetActive(false);
  }
  g.tutorial->Show();
  g.Seconds(0.7f);
  EXPECT_EQ(g.tutorial->ShownButton(), "") << "beyond the living room nothing more is shown";
  // The counter moves on even when there is nothing to highlight: five calls leave it at 5.
  EXPECT_EQ(g.tutorial->NextButton(), 5);
}

// The hand's speed is fixed, so the length of a pass follows from the distance: (-1,0) to (2,4) is
// 3 across and 4 up, 5 units in all.
TEST(TutorialOverlay, AMovingHandGoesAtFiveUnitsASecondAndStartsAgainFromItsOrigin) {
  TutorialHome g;
  engine::Vec2 from{-1, 0}, to{2, 4};  // 5 units: one second a pass
  g.tutorial->ShowHand(from, to);
  EXPECT_TRUE(g.tutorial->IsHandShown());
  EXPECT_TRUE(g.tutorial->IsHandMoving());
  EXPECT_NEAR(g.HandAt().x, from.x, 1e-4);
  g.Seconds(0.5f);
  // Half a second covers half the way: x is -1 + 1.5 = 0.5 and y is 2. The y tolerance is wider
  // because y changes by 4 units a second and x by 3.
  EXPECT_NEAR(g.HandAt().x, 0.5f, 0.05f);
  EXPECT_NEAR(g.HandAt().y, 2.0f, 0.07f);
  g.Seconds(0.6f);
  // 1.1 s have gone by, so the hand is 0.1 s into its second pass and 3 * 0.1 = 0.3 from the
  // origin's x. A hand going back and forth would be near x = 1.7 here.
  EXPECT_NEAR(g.HandAt().x, -1 + 0.3f, 0.06f) << "the second pass starts at the origin again";
  EXPECT_FLOAT_EQ(g.tutorial->hand->transform().Position().z, 0);

  g.tutorial->ShowHand(engine::Vec2{3, 3});
  EXPECT_FALSE(g.tutorial->IsHandMoving()) << "a still hand stops the moving one";
  // The wait gives a leftover movement time to show itself; the hand must still be at 3
  // afterwards.
  g.Seconds(0.5f);
  EXPECT_NEAR(g.HandAt().x, 3, 1e-4);
  g.tutorial->HideHand();
  EXPECT_FALSE(g.tutorial->IsHandShown());
}

TEST(TutorialOverlay, CollectedCoinsCountUpInFiveStepsToTheBalanceThenTheBarLeaves) {
  TutorialHome g;
  auto effects = engine::LoadJsonFile(g.eng.settings().assetDir + "/prefabs/CollectionEffectManger.json");
  ASSERT_TRUE(effects);
  g.eng.world().Instantiate(*effects);
  g.Frame();
  // The balance already holds the reward before the coins fly. CollectCoin() therefore sets the
  // label back to 552 - 102 = 450 and counts up to the balance.
  GameUtils::SetCoin(450 + 102);  // a reward of 102 does not split into five evenly
  g.tutorial->ShowMoney();
  g.Seconds(0.35f);
  EXPECT_TRUE(g.tutorial->IsMoneyShown());
  EXPECT_LT(g.Part("Top")->transform().AnchoredPosition().y, 0) << "slid into view";
  g.tutorial->CollectCoin(102);
  auto* label = g.Part("Top/CoinBar/Value")->GetComponent<engine::Text>();
  std::vector<std::string> seen{label->text};
  // The loop ends when the bar hides, or after 360 frames, so a bar that never leaves fails the
  // checks below instead of hanging the test.
  for (int i = 0; i < 6 * 60 && g.tutorial->IsMoneyShown(); ++i) {
    g.Frame();
    if (label->text != seen.back()) seen.push_back(label->text);
  }
  // A fifth of the reward a landing; the last landing and the end may share a frame.
  ASSERT_GE(seen.size(), 6u);
  // Each step is 102 / 5 = 20 in whole numbers, which gives 450 to 530 over four landings. The
  // fifth would read 550, but the final 552 may replace it in the same frame, so only the first
  // five texts are compared exactly.
  EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 5),
            (std::vector<std::string>{"450", "470", "490", "510", "530"}));
  EXPECT_EQ(seen.back(), "552") << "the count ends on the balance";
  EXPECT_FALSE(g.tutorial->IsMoneyShown()) << "slid out and hidden";
  EXPECT_GT(g.Part("Top")->transform().AnchoredPosition().y, 0);
}

TEST(TutorialOverlay, TheKitchenTapLeadsToTheFridge) {
  TutorialHome g;
  g.gm->SetTutorialType(GameManager::Tutorial::Eat);
  // IsAction is the lock on ordinary input. The tap has to work while it is set, and must leave it
  // set for the next step.
  GameManager::IsAction = true;
  g.tutorial->Show();
  g.Seconds(0.7f);
  g.Tap(g.tutorial->btnKitchen);
  EXPECT_EQ(g.hm->CurrentRoomType(), RoomType::Kitchen) << "the tutorial's own switch under the lock";
  EXPECT_TRUE(GameManager::IsAction);
  EXPECT_FALSE(g.tutorial->IsBgShown());
  EXPECT_EQ(g.tutorial->ShownButton(), "");
  engine::Vec2 fridge = g.hm->kitchen->Position();
  EXPECT_NEAR(g.HandAt().x, fridge.x, 1e-4);
  EXPECT_NEAR(g.HandAt().y, fridge.y, 1e-4);
}

TEST(TutorialOverlay, TheBathroomTapPointsAtTheLowerHalfOfTheMedicineBox) {
  TutorialHome g;
  g.gm->SetTutorialType(GameManager::Tutorial::Sick);
  GameManager::IsAction = true;
  g.tutorial->Show();  // kitchen, passed over
  g.tutorial->Show();
  g.Seconds(0.7f);
  g.Tap(g.tutorial->btnBathroom);
  EXPECT_EQ(g.hm->CurrentRoomType(), RoomType::Bathroom);
  EXPECT_EQ(g.gm->TutorialType(), GameManager::Tutorial::Sick);
  engine::Vec2 box = g.hm->bathRoom->MedicalBoxPosition();
  EXPECT_NEAR(g.HandAt().x, box.x, 1e-4);
  EXPECT_NEAR(g.HandAt().y, box.y - 0.5f, 1e-4);
  EXPECT_FALSE(g.tutorial->IsBgShown());
}

TEST(TutorialOverlay, TheBedroomTapOpensThePickStepWithTheHandFromTheCatToTheBed) {
  TutorialHome g;
  g.gm->SetTutorialType(GameManager::Tutorial::Sleep);
  GameManager::IsAction = true;
  // Calls made while an earlier dimming is still running count as well: three in a row end on the
  // bedroom's button.
  for (int i = 0; i < 3; ++i) g.tutorial->Show();
  g.Seconds(0.7f);
  g.Tap(g.tutorial->btnBedRoom);
  EXPECT_EQ(g.gm->TutorialType(), GameManager::Tutorial::Pick);
  EXPECT_EQ(g.hm->CurrentRoomType(), RoomType::Bedroom) << "the Pick step may switch under the lock";
  EXPECT_TRUE(g.tutorial->IsHandMoving());
  // The moving hand starts one unit above the cat's position. The tolerance of 0.1 leaves room for
  // the little way it may have gone already.
  engine::Vec2 cat = g.CatAt();
  EXPECT_NEAR(g.HandAt().x, cat.x, 0.1f);
  EXPECT_NEAR(g.HandAt().y, cat.y + 1, 0.1f);
}

TEST(TutorialOverlay, TheLivingRoomTapEndsTheTutorialAndTheOverlay) {
  TutorialHome g;
  bool released = false;
  g.tutorial->AddOnDestroyListener([&] { released = true; });
  // The home opens in the living room, so the test leaves it first; otherwise the switch back at
  // the end would prove nothing.
  g.hm->SwitchRoom(RoomType::Bedroom);
  g.gm->SetTutorialType(GameManager::Tutorial::Play);
  GameUtils::SetIsTutorial(true);
  for (int i = 0; i < 4; ++i) g.tutorial->Show();
  g.Seconds(0.7f);
  GameManager::IsAction = true;
  g.Tap(g.tutorial->btnLivingRoom);
  EXPECT_FALSE(GameUtils::IsTutorial()) << "saved as done";
  EXPECT_EQ(g.gm->TutorialType(), GameManager::Tutorial::None);
  EXPECT_FALSE(GameManager::IsAction);
  EXPECT_EQ(g.hm->CurrentRoomType(), RoomType::Living);
  EXPECT_EQ(g.cat->state, Home::Character::State::Thought) << "the cat thinks again";
  // The overlay's end is checked a frame after the tap, once the world has carried out the
  // removal.
  g.Frame();
  EXPECT_EQ(Tutorial::Instance, nullptr);
  EXPECT_TRUE(released) << "the template is let go with the overlay";
  auto events = g.Events();
  EXPECT_NE(std::find(events.begin(), events.end(), "TUT_" + GameUtils::Version() + "_COMPLETED"), events.end());
}
