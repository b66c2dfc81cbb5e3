// The cat's parts of the first-run tutorial: the hungry greeting that opens it and the three
// hand-overs to the next room (the sick cat to the bathroom, the cured cat to the toilet, the
// tired cat to the bedroom).
#include "framework/tween_extensions.h"
#include "home/character/cat_links.h"
#include "home/character/character.h"
#include "home/home_manager.h"
#include "home/info.h"
#include "core/game_state.h"
#include "core/game_utils.h"
#include "home/rooms/bath_room.h"
#include "home/rooms/bed_room.h"
#include "platform/base/log.h"
#include "home/tutorial/tutorial.h"

namespace Home {

using namespace cat_links;

namespace {

// The hand's points over the cat and the toilet sit a unit above their feet.
constexpr engine::Vec2 kRaise{0, 1};
constexpr float kGreetingSound = 1;
constexpr float kFirstButton = 3;

void ShowNextButton() {
  if (Tutorial* t = Tutorial::Instance) t->Show();
}

}  // namespace

// The hand from a point over the cat to a point over the toilet, or over the bed outside the
// bathroom: the two places the tutorial asks the cat to be carried.
void Character::PointFromCatToItem() {
  Tutorial* t = Tutorial::Instance;
  HomeManager* home = Manager();
  if (!t || !home) return;
  engine::Object* item = nullptr;
  if (home->CurrentRoomType() == RoomType::Bathroom) {
    if (BathRoom* bath = home->BathRoom()) item = bath->Toilet();
  } else if (BedRoom* bed = home->BedRoom()) {
    item = bed->BedTarget();
  }
  if (!item) return;
  t->ShowHand(WorldPosition().xy() + kRaise, item->transform().Position().xy() + kRaise);
}

void Character::PlayEatTutorial() {
  if (GameManager* gm = Game()) gm->SetTutorialType(GameManager::Tutorial::Eat);
  // The home's display and the room arrows stay away until the lamp goes off.
  if (HomeManager* home = Manager())
    if (Home::Info* info = home->Info()) {
      if (!info->IsHide) info->Play();
      info->SetChangeRoomUI(false);
    }
  ResetDirty();
  _start = engine::WhileAlive(engine::Ref<Character>(*this), [](Character& c) {
    GameManager::IsAction = true;
    TweenExtensions::Float(kGreetingSound, [] { Sound(SoundType::HappyGreeting); });
    engine::Ref<Character> self(c);
    c.Play("greeting", false, engine::WhileAlive(self, [](Character& cat) { cat.Play("thought_bubble_hungry", true); }));
    TweenExtensions::Float(kFirstButton, engine::WhileAlive(self, [](Character& cat) {
      // The overlay is made from its template while the game loads; by now it is up, or missing.
      if (Tutorial::Instance) Tutorial::Instance->Show();
      else cat.AbandonTutorial();
    }));
  });
}

void Character::PlayBathRoomTutorial() {
  GameManager::IsAction = true;
  if (GameManager* gm = Game()) gm->SetTutorialType(GameManager::Tutorial::Sick);
  Play("thought_bubble_sick", true);
  ShowNextButton();
}

void Character::PlayPickTutorial() {
  // The lock stays: the cured cat waits to be carried to the toilet.
  if (GameManager* gm = Game()) gm->SetTutorialType(GameManager::Tutorial::Pick);
  Play("thought_bubble_toilet", true);
  PointFromCatToItem();
  if (BathRoom* bath = Manager() ? Manager()->BathRoom() : nullptr) bath->DisableItem();
}

void Character::PlaySleepTutorial() {
  GameManager::IsAction = true;
  if (GameManager* gm = Game()) gm->SetTutorialType(GameManager::Tutorial::Sleep);
  Play("thought_bubble_sleep", true);
  ShowNextButton();
}

bool Character::IsTutorialPending() { return GameState::HasCurrent() && GameUtils::IsTutorial(); }

void Character::AbandonTutorial() {
  // Nobody else would ever lift the tutorial's lock: the home plays as after the tutorial, and
  // the mark is cleared so that the next start does not wipe what the player does now.
  engine::Log::Warning("Character: the tutorial's screen is missing; the home runs without the tutorial");
  if (GameState::HasCurrent()) GameUtils::SetIsTutorial(false);
  if (GameManager* gm = Game()) gm->SetTutorialType(GameManager::Tutorial::None);
  GameManager::IsAction = false;
  if (HomeManager* home = Manager())
    if (Home::Info* info = home->Info()) {
      if (info->IsHide) info->Play();
      info->SetChangeRoomUI(true);
    }
  if (GameManager* gm = Game()) gm->PlayHomeEvent();
  ResetDefaultAnim();
  StateContinue();
}

void Character::HideTutorialHand() {
  if (Tutorial* t = Tutorial::Instance) t->HideHand();
}

void Character::PointAgainAfterDrop() {
  // A drop beside the toilet or the bed: the lock returns and the hand shows the way again.
  GameManager::IsAction = true;
  HideTutorialHand();
  PointFromCatToItem();
}

void Character::SleepAfterToilet() {
  GameManager::IsAction = true;
  StatePause();
  PlaySleepTutorial();
  ResetDirty();
}

void Character::PointAtLamp() {
  Play("idle_tired", true);
  GameManager::IsAction = true;
  if (Tutorial* t = Tutorial::Instance)
    if (BedRoom* bed = Manager() ? Manager()->BedRoom() : nullptr) t->ShowHand(bed->Position());
}

}  // namespace Home
