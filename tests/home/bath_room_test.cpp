// The bathroom's other controls in the home scene: the medicine box (also in the tutorial's
// medicine step), the toilet and bathtub taps, the sink and its hand-washing view, the
// toothbrush, and the controls staying above the cat.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "bath_fixture.h"
#include "framework/widgets/button_scale_animation.h"
#include "home/info.h"
#include "home/rooms/food_table.h"
#include "home/tutorial/tutorial.h"
#include "platform/scene/ui/image.h"
#include "shared/fx_bumble_fly.h"

using bath_test::BathHome;
using Home::BathRoom;
using Home::Character;

namespace {

// Upper-cases a whole string so that a test can build the event name it expects. The log is
// searched by exact match and the logged names are in capitals, while GameUtils::Version() is
// pasted in as it comes.
std::string Upper(std::string s) {
  // The character goes through unsigned char because std::toupper is undefined for negative values
  // other than EOF, which a plain char can hold.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return s;
}

const char* kBox = "Canvas/Rooms/Bathroom/Contents/MedicineBox";

// Opens the box with a real tap, which also proves that its tap area is reachable, and closes it
// with a direct ShowItem call, the same call that opens a shut box elsewhere in these tests.
TEST(BathBox, TheBoxOpensItsTableAndPausesTheCatThenClosesAndLetsItThink) {
  BathHome g;
  // The cat is sent walking first so that there is a walk to stop. Half a second takes it off its
  // standing point, and opening the box must bring x back to the origin within 0.001.
  g.cat->WalkingToTarget({2, 0, 0});
  g.Run(0.5f);
  g.ClearSounds();
  g.Press(g.At(kBox));
  g.Release(g.At(kBox));
  EXPECT_TRUE(g.bath->ActiveFoodTable());
  EXPECT_EQ(g.Find(kBox)->GetComponent<engine::Image>()->sprite, g.bath->medicalBoxOpen);
  EXPECT_TRUE(g.bath->notiOpen->activeSelf());
  EXPECT_FALSE(g.bath->notiClose->activeSelf());
  EXPECT_TRUE(g.home->FoodTable()->IsShown());
  EXPECT_EQ(g.Sounds(SoundType::FridgeOpen), 1);
  EXPECT_EQ(g.cat->state, Character::State::None);
  EXPECT_NEAR(g.cat->transform().Position().x, g.cat->Origin().x, 1e-3);
  EXPECT_FALSE(g.Active("Canvas/Info/ChangeRoom")) << "the table hides the room switch";

  // ShowItem works as a toggle outside the tutorial: with the table open it shuts it, gives the
  // room switch back and moves the cat from None to Thought.
  g.bath->ShowItem();
  EXPECT_FALSE(g.bath->ActiveFoodTable());
  EXPECT_FALSE(g.home->FoodTable()->IsShown());
  EXPECT_EQ(g.Sounds(SoundType::FridgeClose), 1);
  EXPECT_TRUE(g.Active("Canvas/Info/ChangeRoom"));
  EXPECT_EQ(g.cat->state, Character::State::Thought);
}

// Two refusals are tested one after the other. The lock is lifted before the cat gets into the
// bath, so the second refusal can come from the bath alone.
TEST(BathBox, TheBoxStaysShutInTheBathAndUnderTheLock) {
  BathHome g;
  GameManager::IsAction = true;
  g.bath->ShowItem();
  EXPECT_FALSE(g.bath->ActiveFoodTable());
  GameManager::IsAction = false;
  g.IntoTheBath();
  g.bath->ShowItem();
  EXPECT_FALSE(g.bath->ActiveFoodTable());
}

// The lock stays on throughout, so the box opening at all shows that the Sick step passes it. In
// this step ShowItem opens but does not toggle, and DisableItem is what closes the table.
TEST(BathBox, InTheMedicineStepTheBoxOpensOnceUnderTheLockAndTheHandPointsToTheMouth) {
  BathHome g;
  engine::Object& overlay = g.eng.world().CreateObject("Tutorial");
  engine::Object& hand = g.eng.world().CreateObject("Hand", &overlay);
  // The hand is given to the tutorial while the component is being added. The ASSERT after the
  // next frame makes sure this tutorial is the current instance, since the checks on the hand read
  // this very object.
  Home::Tutorial* tutorial = &overlay.AddComponent<Home::Tutorial>([&](Home::Tutorial& t) { t.hand = hand; });
  g.Step();
  ASSERT_EQ(Home::Tutorial::Instance, tutorial);
  g.gm->SetTutorialType(GameManager::Tutorial::Sick);
  GameManager::IsAction = true;
  g.ClearSounds();
  g.bath->ShowItem();
  EXPECT_TRUE(g.bath->ActiveFoodTable());
  EXPECT_TRUE(g.home->FoodTable()->IsShown());
  EXPECT_EQ(g.Sounds(SoundType::FridgeOpen), 1);
  EXPECT_TRUE(tutorial->IsHandShown());
  EXPECT_TRUE(tutorial->IsHandMoving());
  engine::Vec2 start = g.home->FoodTable()->MedicalPosition();
  // The hand is already reported as moving, so its place is compared loosely, within 0.2 units on
  // each axis of the table's medicine point.
  EXPECT_NEAR(tutorial->HandPosition().x, start.x, 0.2f);
  EXPECT_NEAR(tutorial->HandPosition().y, start.y, 0.2f);

  g.bath->ShowItem();
  EXPECT_TRUE(g.bath->ActiveFoodTable()) << "a second tap does not close it";
  g.ClearSounds();
  g.bath->DisableItem();
  EXPECT_FALSE(g.bath->ActiveFoodTable());
  EXPECT_FALSE(g.home->FoodTable()->IsShown());
  EXPECT_EQ(g.Sounds(SoundType::FridgeClose), 1);

  // Any other step under the lock leaves the box alone.
  g.gm->SetTutorialType(GameManager::Tutorial::Eat);
  g.bath->ShowItem();
  EXPECT_FALSE(g.bath->ActiveFoodTable());
}

// Each block builds its own BathHome, so a cat already on the toilet or in the tub does not carry
// over into the next case.
TEST(BathTaps, TheToiletAndTheTubTakeTheCatAtOnceButNotInTheBathOrTheTutorial) {
  {
    BathHome g;
    // The fixture clears this chore, so it is set again here. The tap must clear it, which makes
    // the flag a witness that the toilet was really used.
    GameState::Current().Chores().SetIsPee(true);
    g.Press(g.At("Canvas/Rooms/Bathroom/Front/ToiletHit"));
    g.Release(g.At("Canvas/Rooms/Bathroom/Front/ToiletHit"));
    EXPECT_EQ(g.cat->CurrentAnimation(), "lift_to_toilet");
    EXPECT_FALSE(GameState::Current().Chores().IsPee());
  }
  {
    BathHome g;
    g.Press(g.At("Canvas/Rooms/Bathroom/Front/TubHit"));
    g.Release(g.At("Canvas/Rooms/Bathroom/Front/TubHit"));
    // Sitting down may take some frames after the tap, so a second is run before IsBath is
    // checked; IntoTheBath polls up to 120 frames for the same reason.
    g.Run(1);
    ASSERT_TRUE(g.bath->IsBath());
    EXPECT_FALSE(g.Find("Canvas/Rooms/Bathroom/Front/TubHit")->activeSelf()) << "the bathing cat can be lifted out";
    GameState::Current().Chores().SetIsPee(true);
    g.bath->ButtonToilet();
    EXPECT_TRUE(GameState::Current().Chores().IsPee()) << "no toilet from the bath";
  }
  {
    BathHome g;
    g.gm->SetTutorialType(GameManager::Tutorial::Pick);
    GameState::Current().Chores().SetIsPee(true);
    g.bath->ButtonToilet();
    g.bath->ButtonBath();
    g.bath->ButtonSink();
    // The second matters: a bath that starts with a delay would not show right after the calls,
    // and the refusal would seem to hold when it did not.
    g.Run(1);
    EXPECT_TRUE(GameState::Current().Chores().IsPee());
    EXPECT_FALSE(g.bath->IsBath());
    EXPECT_FALSE(g.bath->IsSinkOpen());
  }
}

TEST(BathTaps, TheControlsStayAboveTheCatWhenItComesBackToTheRoom) {
  BathHome g;
  engine::Object* front = g.Find("Canvas/Rooms/Bathroom/Front");
  // BackToParent leaves the cat after Front among its siblings. The ASSERT confirms this, because
  // otherwise the check after the frame would pass with nothing having been reordered.
  g.cat->BackToParent(true, true);
  ASSERT_GT(g.cat->gameObject().SiblingIndex(), front->SiblingIndex());
  g.Step();
  EXPECT_LT(g.cat->gameObject().SiblingIndex(), front->SiblingIndex());
  // A later sibling lies above an earlier one, and the raycast shows the effect on input: at the
  // sink's point it must return the sink's tap area and not the cat.
  EXPECT_EQ(g.eng.input().Raycast(g.Screen(g.At("Canvas/Rooms/Bathroom/Front/SinkHit"))),
            g.Find("Canvas/Rooms/Bathroom/Front/SinkHit"));
}

// The sink with a stand-in for the hand-washing view and its back button.
struct SinkHome : BathHome {
  // Gives the room a bare view with one button, so a test can raise the back click itself. The
  // order matters: washHand must point at the new view and backSink must be empty before Start
  // runs, since Start is what finds and hooks the button.
  SinkHome() {
    engine::Object& view = eng.world().CreateObject("WashHand", &bath->gameObject());
    engine::Object& back = eng.world().CreateObject("ButtonBack", &view);
    button = &back.AddComponent<ButtonScaleAnimation>();
    // Starts hidden, as with a closed sink, so that an active view later proves that ButtonSink
    // showed it.
    view.SetActive(false);
    bath->washHand = view;
    // The scene's own view was hooked when the room started; the stand-in's button is looked for anew.
    bath->backSink = engine::Ref<ButtonScaleAnimation>();
    bath->Start();  // hooks the view's back button, as when the room starts
  }
  // The constructor body runs after this initialiser, so the pointer assigned there stays. The
  // component belongs to the ButtonBack object in the world and is merely borrowed here.
  ButtonScaleAnimation* button = nullptr;
};

TEST(BathSink, TheSinkOpensTheViewOverTheRoomAndItsBackButtonBringsTheRoomBack) {
  SinkHome g;
  // The box is opened first so that the sink has something to close. ClearSounds then drops what
  // was heard so far, and FridgeClose must stay at 0 although closing the box by hand plays it.
  g.bath->ShowItem();
  ASSERT_TRUE(g.bath->ActiveFoodTable());
  g.ClearSounds();
  g.bath->ButtonSink();
  EXPECT_TRUE(g.bath->IsSinkOpen());
  EXPECT_TRUE(g.bath->washHand->activeSelf());
  EXPECT_FALSE(g.Active("Canvas/Rooms/Bathroom/Contents"));
  EXPECT_FALSE(g.Active("Canvas/Rooms/Bathroom/Front"));
  // Sibling indexes count from 0, so the last and topmost of n children has index n - 1.
  EXPECT_EQ(g.bath->washHand->SiblingIndex(), int(g.bath->gameObject().ChildCount()) - 1) << "above the cat";
  EXPECT_FALSE(g.bath->ActiveFoodTable()) << "the open box closed";
  EXPECT_EQ(g.Sounds(SoundType::FridgeClose), 0) << "quietly";
  EXPECT_TRUE(g.home->Info()->IsHide);
  EXPECT_EQ(g.cat->state, Character::State::None);
  g.Step();
  EXPECT_TRUE(g.EventLogged(Upper("Sink_" + GameUtils::Version() + "_Hand_Washing")));
  g.bath->ButtonSink();  // a second tap while open changes nothing
  EXPECT_TRUE(g.bath->IsSinkOpen());

  g.Run(0.5f);
  // The click is raised on the button's own event, so this step depends on neither the button's
  // position nor a hit test.
  g.button->OnClick().Raise();
  // Without an ads manager the interstitial's completion runs at once.
  EXPECT_FALSE(g.bath->IsSinkOpen());
  EXPECT_FALSE(g.bath->washHand->activeSelf());
  EXPECT_TRUE(g.Active("Canvas/Rooms/Bathroom/Contents"));
  EXPECT_TRUE(g.Active("Canvas/Rooms/Bathroom/Front"));
  EXPECT_FALSE(g.home->Info()->IsHide);
  EXPECT_TRUE(g.Active("Canvas/Info/ChangeRoom"));
  // The open view held the cat at None, so Thought shows that closing it set the cat going again.
  EXPECT_EQ(g.cat->state, Character::State::Thought);
  g.Step();
  EXPECT_TRUE(g.EventLogged(Upper("Back_" + GameUtils::Version() + "_Hand_Washing")));
}

TEST(BathSink, TheSinkWaitsForTheBathToEndAndNeedsItsView) {
  {
    SinkHome g;
    g.IntoTheBath();
    g.bath->ButtonSink();
    EXPECT_FALSE(g.bath->IsSinkOpen());
  }
  {
    BathHome g;  // this branch of the scene has no hand-washing view yet: the sink refuses
    // Clearing the reference makes the view absent whatever the scene file holds. The sink must
    // refuse before it hides Contents, or the room would stay blank with no back button to restore
    // it.
    g.bath->washHand = engine::Ref<engine::Object>();
    g.bath->ButtonSink();
    EXPECT_FALSE(g.bath->IsSinkOpen());
    EXPECT_TRUE(g.Active("Canvas/Rooms/Bathroom/Contents"));
  }
}

// Switching the room off is the sole trigger here, with no click on the back button. Without this
// clean-up the room would return with its contents and the info display still hidden.
TEST(BathSink, LeavingTheRoomWithTheViewOpenClosesIt) {
  SinkHome g;
  g.bath->ButtonSink();
  g.bath->gameObject().SetActive(false);
  EXPECT_FALSE(g.bath->IsSinkOpen());
  EXPECT_FALSE(g.bath->washHand->activeSelf());
  EXPECT_FALSE(g.home->Info()->IsHide) << "the display comes back";
  g.bath->gameObject().SetActive(true);
  EXPECT_TRUE(g.Active("Canvas/Rooms/Bathroom/Contents"));
}

TEST(BathTeeth, TheBrushFoamsAndSoundsOnlyOnTheTeethAndChangesNoNeed) {
  BathHome g;
  // Cleanliness starts at half so that both a rise and a fall would show. The 0.05 tolerance in
  // the last check leaves room for the need's own slow change over time.
  g.SetNeed(StateType::Dirty, 0.5f);
  float dirty = g.Need(StateType::Dirty);
  engine::Vec2 brush = g.At("Canvas/Rooms/Bathroom/Front/ToothbrushHit");
  g.Press(brush);
  EXPECT_TRUE(g.bath->IsBrushing());
  // Two objects show the brush, one resting and one in the hand. Press swaps them and release
  // swaps them back, so one of the two is visible at a time.
  EXPECT_FALSE(g.Find("Canvas/Rooms/Bathroom/Contents/Toothbrush")->activeSelf());
  EXPECT_TRUE(g.Find("Canvas/Rooms/Bathroom/Front/ToothbrushHand")->activeSelf());
  EXPECT_EQ(g.cat->CurrentAnimation(), "idle_bath");
  EXPECT_EQ(g.cat->state, Character::State::None);

  engine::Vec2 teeth = g.At("Canvas/Rooms/Bathroom/Cat/Teeth");
  g.Move(teeth);
  EXPECT_TRUE(g.bath->IsTeeth());
  EXPECT_TRUE(g.CachePlaying());
  g.Move(teeth + engine::Vec2{0.1f, 0});
  EXPECT_GE(g.Shown(g.bath->TeethPools()), 2) << "foam with every move on the teeth";
  engine::Vec2 held = g.At("Canvas/Rooms/Bathroom/Front/ToothbrushHand");
  EXPECT_NEAR(held.x, teeth.x + 0.1f, 1e-3);
  EXPECT_NEAR(held.y, teeth.y, 1e-3);
  // Sliding off the teeth must stop the sound without a release. The pointer then goes back, so
  // that the release happens on the teeth, where letting go has to end the sound.
  g.Move({4.5f, 6});
  EXPECT_FALSE(g.bath->IsTeeth());
  EXPECT_FALSE(g.CachePlaying());
  g.Move(teeth);
  g.Release(teeth);
  EXPECT_FALSE(g.bath->IsBrushing());
  EXPECT_FALSE(g.CachePlaying());
  EXPECT_TRUE(g.Find("Canvas/Rooms/Bathroom/Contents/Toothbrush")->activeSelf());
  EXPECT_FALSE(g.Find("Canvas/Rooms/Bathroom/Front/ToothbrushHand")->activeSelf());
  EXPECT_EQ(g.cat->CurrentAnimation(), g.cat->IdleAnimationName());
  EXPECT_EQ(g.cat->state, Character::State::Thought);
  g.Run(1.5f);
  EXPECT_EQ(g.Shown(g.bath->TeethPools()), 0) << "tooth foam flies off by itself";
  EXPECT_NEAR(g.Need(StateType::Dirty), dirty, 0.05);
}

}  // namespace
