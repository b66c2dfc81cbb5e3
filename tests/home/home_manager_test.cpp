// The home scene's controller over the real scene file: rooms, arrows, refusals, the covering
// panels and popups, the television zoom and the need listeners.
#include <gtest/gtest.h>

#include "framework/widgets/button_scale_animation.h"
#include "home/home_button.h"
#include "home/info.h"
#include "home/living_room.h"
#include "home/rooms/food_table.h"
#include "home/rooms/kitchen.h"
#include "home/ui/state_ui.h"
#include "home/ui/stats.h"
#include "home_scene_fixture.h"
#include "shared/panels/panel_controller.h"
#include "shared/popups/popup_controller.h"
#include "shared/popups/setting.h"
#include "platform/scene/ui/image.h"

using Home::RoomType;

namespace {
// Indexed with int(RoomType), so the order here must stay that of the enum. The same number picks
// the room's background and its "Need" bar, and the names are those of the objects under
// Canvas/Rooms.
const char* kRooms[] = {"Living", "Kitchen", "Bathroom", "Bedroom"};
}

TEST(HomeManager, TheHomeOpensInTheLivingRoomWithTheMarkerOnItsBar) {
  HomeScene s;
  ASSERT_TRUE(s.home);
  EXPECT_EQ(s.home->CurrentRoomType(), RoomType::Living);
  EXPECT_EQ(s.ActiveRooms(), "Living");
  EXPECT_EQ(s.gm->CurrentScene(), GameManager::SceneState::Home);
  EXPECT_EQ(s.home->select->parent()->Path(), "Canvas/Info/Top/Need0");
  EXPECT_TRUE(s.Active("Canvas/Info/Bottom/HintWorld")) << "the town-map hint until the button is found";
}

// Four rooms in two directions make the eight cases, including both wraps: Bedroom forward to
// Living and Living back to Bedroom.
TEST(HomeManager, ArrowsWalkTheRoomsRoundInBothDirections) {
  struct Case {
    RoomType from;
    bool next;
    RoomType to;
  } cases[] = {
      {RoomType::Living, true, RoomType::Kitchen},     {RoomType::Kitchen, true, RoomType::Bathroom},
      {RoomType::Bathroom, true, RoomType::Bedroom},   {RoomType::Bedroom, true, RoomType::Living},
      {RoomType::Living, false, RoomType::Bedroom},    {RoomType::Bedroom, false, RoomType::Bathroom},
      {RoomType::Bathroom, false, RoomType::Kitchen},  {RoomType::Kitchen, false, RoomType::Living},
  };
  HomeScene s;
  auto* bg = s.Find("Canvas/Background")->GetComponent<engine::Image>();
  for (const Case& c : cases) {
    // The table is ordered so that each case starts in the room where the one before it ended,
    // which makes this a switch to the current room while all goes well. After a wrong arrow it
    // puts the walk back on course, so one failure does not spoil the cases that follow.
    s.home->SwitchRoom(c.from);
    s.Step();
    ASSERT_EQ(s.home->CurrentRoomType(), c.from);
    c.next ? s.home->ButtonNext() : s.home->ButtonPrevious();
    s.Step();
    // One value drives every check below: for Bedroom, 3, the shown room is kRooms[3], the picture
    // bgs[3] and the marker's parent Need3.
    const std::string to = kRooms[int(c.to)];
    EXPECT_EQ(s.home->CurrentRoomType(), c.to) << kRooms[int(c.from)] << (c.next ? " next" : " previous");
    EXPECT_EQ(s.ActiveRooms(), to) << "exactly the new room is shown";
    EXPECT_EQ(bg->sprite, s.home->bgs[std::size_t(c.to)]) << to;
    EXPECT_EQ(s.home->select->parent()->Path(), "Canvas/Info/Top/Need" + std::to_string(int(c.to)))
        << "the marker sits on the bar of " << to;
  }
}

TEST(HomeManager, SwitchingToTheCurrentRoomOnlyShowsTheLabels) {
  HomeScene s;
  s.Run(2.5f);  // the labels of the start have gone
  auto* stats = s.Find("Canvas/Stats")->GetComponent<Home::Stats>();
  ASSERT_LE(stats->TimeLeft(), 0);
  // No frame is stepped between this call and the checks, because the time left is compared
  // exactly with the full kShowTime and must not have started to run down.
  s.home->SwitchRoom(RoomType::Living);
  EXPECT_EQ(stats->TimeLeft(), Home::Stats::kShowTime);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(s.Active("Canvas/Info/Top/Stat" + std::to_string(i)));
  EXPECT_EQ(s.ActiveRooms(), "Living");
}

TEST(HomeManager, TheLockRefusesSwitchesExceptForTheTutorialOutsideItsSleepStep) {
  struct Case {
    GameManager::Tutorial step;
    bool moves;
  } cases[] = {{GameManager::Tutorial::None, false},
               {GameManager::Tutorial::Eat, true},
               {GameManager::Tutorial::Toilet, true},
               {GameManager::Tutorial::Sleep, false}};
  // A new scene for each case starts it in the living room again, so a room reached under one
  // tutorial step cannot pass for a move under the next.
  for (const Case& c : cases) {
    HomeScene s;
    s.gm->SetTutorialType(c.step);
    GameManager::IsAction = true;
    s.home->SwitchRoom(RoomType::Bathroom);
    // Pressed after the switch so that an arrow that got through would show in either outcome:
    // from Bathroom it would lead to Bedroom, from Living to Kitchen, and neither is an expected
    // room.
    s.home->ButtonNext();  // the arrows always wait for the lock
    s.Step();
    EXPECT_EQ(s.home->CurrentRoomType(), c.moves ? RoomType::Bathroom : RoomType::Living)
        << GameManager::TutorialName(c.step);
    EXPECT_EQ(s.ActiveRooms(), c.moves ? "Bathroom" : "Living");
  }
}

TEST(HomeManager, AScreenWhoseTemplateIsMissingOpensNothingAndTheTownMapIsStillRefused) {
  HomeScene s;
  GameManager::IsProgressState = false;  // the new cat's chores would refuse the town map first
  // The names are replaced before any screen has been asked for, so the first request already
  // looks for a template that does not exist. Each log line expected below repeats the name set
  // here.
  PanelController::Instance->shopAsset = "panels/NoSuchShop";
  PanelController::Instance->fashionAsset = "panels/NoSuchWardrobe";
  PopupController::Instance->settingAsset = "popups/NoSuchSetting";
  // A room other than the one the home opens in, so that "the room stays" cannot be met by falling
  // back to the living room.
  s.home->SwitchRoom(RoomType::Kitchen);
  s.Step();
  // The lambdas capture nothing, which lets them convert to plain function pointers; a press that
  // needed a local of the test would call for std::function instead.
  struct Press {
    const char* what;
    void (*press)(Home::HomeManager&);
    const char* words;
  } presses[] = {
      {"shop", [](Home::HomeManager& m) { m.ButtonShop(true); }, "Asset Null panels/NoSuchShop"},
      {"fridge shop", [](Home::HomeManager& m) { m.ButtonShop(false); }, "Asset Null panels/NoSuchShop"},
      {"wardrobe", [](Home::HomeManager& m) { m.ButtonFashion(); }, "Asset Null panels/NoSuchWardrobe"},
      {"settings", [](Home::HomeManager& m) { m.ButtonSetting(); }, "Asset Null popups/NoSuchSetting"},
      {"town map", [](Home::HomeManager& m) { m.ButtonWorld(); }, "town map is not in the game yet"},
  };
  // All the presses share one scene, so each also shows that the refusals before it left the home
  // usable. The frames run after a press give a screen that opens late the time to show itself
  // before the checks.
  for (const Press& p : presses) {
    p.press(*s.home);
    s.Run(0.1f);
    EXPECT_TRUE(s.LogHas(p.words)) << p.what;
    EXPECT_EQ(s.ActiveRooms(), "Kitchen") << p.what << ": the room stays";
    EXPECT_TRUE(s.Active("Canvas/Background")) << p.what;
    EXPECT_TRUE(s.CatActive()) << p.what << ": the cat stays";
    EXPECT_FALSE(s.Active("Canvas/Panels")) << p.what;
    EXPECT_FALSE(s.Active("PopupCanvas")) << p.what;
    EXPECT_FALSE(GameManager::IsClickedWorld) << p.what;
    EXPECT_EQ(s.eng.world().ActiveSceneName(), "Home") << p.what;
  }
  EXPECT_TRUE(s.Active("Canvas/Info/Bottom/HintWorld")) << "a refused town map keeps its hint";
}

TEST(HomeManager, TheSettingsButtonOpensThePopupOverTheHomeButNotUnderTheLock) {
  HomeScene s;
  GameManager::IsAction = true;
  s.home->ButtonSetting();
  s.Run(0.1f);
  // Null, rather than closed, is the point: under the lock the popup must not even be created,
  // which a check of the canvas alone could not tell.
  EXPECT_EQ(PopupController::Instance->SettingPopup(), nullptr) << "not even asked for";
  EXPECT_FALSE(s.Active("PopupCanvas"));
  GameManager::IsAction = false;
  // The same call with only the lock changed, so the refusal above can have no other cause.
  s.home->ButtonSetting();
  s.Run(0.1f);
  Setting* popup = PopupController::Instance->SettingPopup();
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->IsOpen());
  EXPECT_EQ(s.ActiveRooms(), "Living") << "a popup covers nothing away";
  EXPECT_TRUE(s.CatActive());
  popup->ButtonClose();
  // Checked without a frame in between: the popup's canvas has to go inactive within the close
  // call itself.
  EXPECT_FALSE(s.Active("PopupCanvas"));
}

TEST(HomeManager, TheMoneyBarsBankCoversTheRoomUntilItCloses) {
  HomeScene s;
  // Opening the bank from a room that is not the starting one makes the last checks prove that the
  // covered room was remembered.
  s.home->SwitchRoom(RoomType::Bathroom);
  s.Step();
  auto* bar = s.Find("Canvas/Money/CoinBar")->GetComponent<Home::HomeButton>();
  // Goes through the button's own press instead of a call on the manager, so the wiring of the bar
  // in the scene file is tested too.
  bar->Press();
  s.Run(0.1f);
  PanelVirtual* bank = PanelController::Instance->Panel(PanelController::Kind::Bank);
  ASSERT_TRUE(bank && bank->IsOpen());
  EXPECT_EQ(s.ActiveRooms(), "");
  EXPECT_FALSE(s.CatActive());
  EXPECT_TRUE(s.Active("Canvas/Money")) << "the balances stay in view over the bank";
  bank->ButtonClose();
  s.Step();
  EXPECT_EQ(s.ActiveRooms(), "Bathroom");
  EXPECT_TRUE(s.CatActive());
  EXPECT_FALSE(s.Active("Canvas/Panels"));
}

TEST(HomeManager, ACoveringPanelHidesTheRoomTheBackgroundAndTheCatUntilItCloses) {
  HomeScene s;
  s.home->SwitchRoom(RoomType::Bedroom);
  s.Step();
  // The calls are made directly, with no panel open, to test the home's own half of the covering:
  // RoomClose hides room, background and cat, and RoomOpen must bring back the same room, here
  // Bedroom.
  s.home->RoomClose();
  s.Step();
  EXPECT_EQ(s.ActiveRooms(), "");
  EXPECT_FALSE(s.Active("Canvas/Background"));
  EXPECT_FALSE(s.CatActive());
  s.home->RoomOpen();
  s.Step();
  EXPECT_EQ(s.ActiveRooms(), "Bedroom");
  EXPECT_TRUE(s.Active("Canvas/Background"));
  EXPECT_TRUE(s.CatActive());
}

TEST(HomeManager, PlayZoomsIntoTheTelevisionGivesThePictureBackAndOpensTheMiniGameMenu) {
  HomeScene s;
  // With the switch on, a chore such as the cat's sickness can refuse Play, and there would be no
  // zoom to follow.
  GameManager::IsProgressState = false;
  s.home->SwitchRoom(RoomType::Bedroom);
  s.Step();
  engine::Object* rect = s.Find("Canvas/Rooms/Living");
  engine::Object* bg = s.Find("Canvas/Background");
  // Read before Play, while the room is still at rest; during the zoom the centre moves with the
  // room and would no longer serve as the reference.
  const engine::Vec2 tv = s.Find("Canvas/Rooms/Living/Television/Centre")->transform().Position().xy();
  s.home->ButtonPlay(false);
  EXPECT_EQ(s.home->CurrentRoomType(), RoomType::Living) << "Play from another room goes to the living room";
  EXPECT_TRUE(GameManager::IsAction);
  s.Run(0.2f + 0.5f);  // half-way through the zoom
  EXPECT_NEAR(rect->transform().LocalScale().x, 1.5f, 0.05f);
  EXPECT_NEAR(bg->transform().LocalScale().x, 1.5f, 0.05f);
  // At scale 1.5 with the room moved by -tv, the television's centre stands at -tv + 1.5 tv = 0.5
  // tv, half its first distance from the middle of the view. Scale and position must therefore
  // advance together.
  EXPECT_NEAR(rect->transform().Position().x, -tv.x, 0.1f);
  EXPECT_NEAR(rect->transform().Position().y, -tv.y, 0.1f);
  auto* info = s.Find("Canvas/Info")->GetComponent<Home::Info>();
  EXPECT_TRUE(info->IsHide) << "the display slides away for the zoom";
  // Takes the clock from 0.7 s to 1.3 s. The zoom starts after 0.2 s and was half done 0.5 s
  // later, so it ends at about 1.2 s, inside this run.
  s.Run(0.6f);
  EXPECT_FALSE(GameManager::IsAction);
  EXPECT_EQ(rect->transform().LocalScale().x, 1.0f);
  EXPECT_NEAR(rect->transform().Position().x, 0, 1e-4);
  EXPECT_NEAR(bg->transform().Position().y, 0, 1e-4);
  s.Run(0.1f);
  PanelVirtual* menu = PanelController::Instance->Panel(PanelController::Kind::MiniGames);
  ASSERT_TRUE(menu && menu->IsOpen()) << "the zoom ends in the mini-game menu";
  EXPECT_EQ(s.ActiveRooms(), "") << "the menu covers the home";
  EXPECT_FALSE(s.CatActive());
  EXPECT_TRUE(info->IsHide) << "the display stays away under the menu";
  // Waits once more after the picture was restored, since a tween still alive would pull the scale
  // away from 1 again only in later frames.
  s.Run(0.5f);
  EXPECT_EQ(rect->transform().LocalScale().x, 1.0f) << "no zoom tween runs on after the picture is back";
  menu->ButtonClose();
  s.Step();
  EXPECT_EQ(s.ActiveRooms(), "Living");
  EXPECT_TRUE(s.CatActive());
  EXPECT_FALSE(info->IsHide) << "leaving the menu brings the display back";
}

TEST(HomeManager, PlayAndTheTownMapWaitWhileTheCatIsSickUnderTheGameplaySwitch) {
  for (bool on : {true, false}) {
    HomeScene s;
    GameManager::IsProgressState = on;
    GameState::Current().Chores().SetIsSick(true);
    s.home->SwitchRoom(RoomType::Kitchen);
    s.Step();
    // No frame follows, because Play decides at once: refused, it leaves both room and lock alone;
    // allowed, it goes to the living room and takes the lock in the same call.
    s.home->ButtonPlay(false);
    EXPECT_EQ(s.home->CurrentRoomType(), on ? RoomType::Kitchen : RoomType::Living) << "switch " << on;
    EXPECT_EQ(GameManager::IsAction, !on) << "switch " << on << ": the zoom starts only when allowed";
  }
}

TEST(HomeManager, NeedListenersMoveTheirBarAndShowTheirLabel) {
  HomeScene s;
  // Lets the labels shown at the start run out; otherwise Stat0 would still be active below for a
  // reason that has nothing to do with the change.
  s.Run(2.5f);
  // Made on the game state and not on the home, so the bar and the label can only react through
  // the listeners.
  GameState::Current().Addition(StateType::Satiety, 60);
  s.Step();
  auto* bar = s.Find("Canvas/Info/Top/Need1")->GetComponent<Home::StateUI>();
  EXPECT_TRUE(bar->IsAnimating());
  EXPECT_TRUE(s.Active("Canvas/Info/Top/Stat1"));
  EXPECT_FALSE(s.Active("Canvas/Info/Top/Stat0")) << "only the need that changed";
  s.Run(1);
  EXPECT_NEAR(bar->FillAmount(), GameState::Current().Needs().Fraction(StateType::Satiety), 0.01f);
}

TEST(HomeManager, ListeningToTheNeedsShowsThemAtOnceExceptInTheTutorial) {
  for (bool tutorial : {false, true}) {
    HomeScene s;
    auto* bar = s.Find("Canvas/Info/Top/Need3")->GetComponent<Home::StateUI>();
    // Kept for the tutorial's pass, where the bar must still show this old value after the
    // listeners are added.
    const float before = bar->FillAmount();
    // Changed behind the listeners' back, as nothing in the game does.
    GameState::Current().Needs().Get(StateType::Alertness).current = 90;
    if (tutorial) s.gm->SetTutorialType(GameManager::Tutorial::Eat);
    s.home->AddHomeEvent();
    // The value has to be set directly and not played as a change. Outside the tutorial the 90
    // written above reads as 0.9 at once.
    EXPECT_FALSE(bar->IsAnimating()) << tutorial;
    EXPECT_NEAR(bar->FillAmount(), tutorial ? before : 0.9f, 1e-4f) << "the tutorial's steps set what the bars show";
    s.gm->SetTutorialType(GameManager::Tutorial::None);
  }
}

TEST(HomeManager, EveryButtonOfTheHomeIsBigEnoughForAFingerAndAnswersItsPress) {
  HomeScene s;
  std::vector<Home::HomeButton*> buttons;
  s.Find("Canvas")->GetComponentsInChildren(buttons, true);
  // Guards the loop below, which would pass without checking anything if the search found no
  // buttons.
  ASSERT_GE(buttons.size(), 10u);
  for (Home::HomeButton* b : buttons) {
    const engine::Object& o = b->gameObject();
    EXPECT_TRUE(o.GetComponent<ButtonScaleAnimation>()) << o.Path() << ": a press squashes and clicks in its frame";
    const engine::Vec2 size = o.transform().Size();
    EXPECT_GE(size.x, 120) << o.Path();
    EXPECT_GE(size.y, 120) << o.Path();
  }
}

TEST(HomeManager, LeavingTheKitchenWithTheFridgeOpenBringsTheCatBackToItsThoughts) {
  HomeScene s;
  s.home->SwitchRoom(RoomType::Kitchen);
  s.Run(0.5f);
  Home::Character* cat = s.home->Character();
  ASSERT_TRUE(cat);
  s.home->Kitchen()->ShowItem();  // the fridge's tap
  s.Step();
  ASSERT_TRUE(s.home->FoodTable()->gameObject().activeInHierarchy());
  EXPECT_EQ(cat->state, Home::Character::State::None) << "the open fridge pauses the cat";
  EXPECT_TRUE(s.home->IsLockPlay());
  // The table is left open on purpose: the switch alone has to close it, lift the play lock and
  // resume the cat's thoughts.
  s.home->SwitchRoom(RoomType::Bathroom);
  s.Step();
  EXPECT_EQ(cat->state, Home::Character::State::Thought);
  EXPECT_FALSE(s.home->FoodTable()->gameObject().activeInHierarchy()) << "leaving the kitchen closes its table";
  EXPECT_FALSE(s.home->IsLockPlay());
}

TEST(HomeManager, LeavingARoomWithNothingOpenKeepsTheCatWhereAndAsItIs) {
  HomeScene s;
  s.Run(2);
  Home::Character* cat = s.home->Character();
  ASSERT_TRUE(cat);
  // The target must be far enough away for the walk to outlast the second that follows; the
  // assertion on Move stops the test if the cat has already arrived.
  cat->WalkingToTarget({2.5f, 0, 0});
  s.Run(1);
  ASSERT_EQ(cat->state, Home::Character::State::Move);
  // Only one frame runs between this reading and the comparison, so the 0.05 leaves room for a
  // single step of the walk but not for a jump to another place.
  const float x = cat->transform().Position().x;
  s.home->SwitchRoom(RoomType::Kitchen);
  s.Step();
  EXPECT_EQ(cat->state, Home::Character::State::Move) << "the walk goes on in the next room";
  EXPECT_NEAR(cat->transform().Position().x, x, 0.05f);
  // The cat gets a new parent even though its place and state are kept; left under the old room,
  // it would be hidden along with it.
  EXPECT_EQ(cat->gameObject().parent()->Path(), "Canvas/Rooms/Kitchen");
}
