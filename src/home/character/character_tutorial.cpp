// The cat's parts of the first-run tutorial: the hungry greeting that opens it and the three
// hand-overs to the next room (the sick cat to the bathroom, the cured cat to the toilet, the
// tired cat to the bedroom).
#include "core/game_manager.h"
#include "core/game_state.h"
#include "core/tutorial_script.h"
#include "framework/audio/audio_manager.h"
#include "framework/tween_extensions.h"
#include "home/character/character.h"
#include "home/home_manager.h"
#include "home/info.h"
#include "home/rooms/bath_room.h"
#include "platform/base/log.h"
#include "home/tutorial/tutorial.h"

namespace Home {

namespace {

constexpr float kGreetingSound = 1;
constexpr float kFirstButton = 3;

void ShowNextButton() {
  if (Tutorial* t = Tutorial::Instance) t->Show();
}

}  // namespace

// The hand from over the cat to the place the script asks it to be carried to in this room.
void Character::PointFromCatToItem() {
  if (Tutorial* t = Tutorial::Instance) t->Point(tutorial_action::Carry);
}

void Character::PlayEatTutorial() {
  GameManager::Current().SetTutorialType(GameManager::Tutorial::Eat);
  // The home's display and the room arrows stay away until the lamp goes off.
  if (HomeManager* home = Manager())
    if (Home::Info* info = home->Info()) {
      if (!info->IsHide) info->Play();
      info->SetChangeRoomUI(false);
    }
  ResetDirty();
  _start = engine::WhileAlive(engine::Ref<Character>(*this), [](Character& c) {
    GameManager::HoldLockForTutorial();
    TweenExtensions::Float(kGreetingSound, [] { AudioManager::Current().Play(SoundType::HappyGreeting); });
    engine::Ref<Character> self(c);
    c.Play("greeting", false, engine::WhileAlive(self, [](Character& cat) { cat.Play("thought_bubble_hungry", true); }));
    TweenExtensions::Float(kFirstButton, engine::WhileAlive(self, [](Character& cat) {
      // The overlay is made from its template while the game loads; by now it is up, or missing.
      if (Tutorial::Instance) Tutorial::Instance->Show();
      else cat.AbandonTutorial("the tutorial's screen is missing");
    }));
  });
}

void Character::PlayBathRoomTutorial() {
  GameManager::Current().SetTutorialType(GameManager::Tutorial::Sick);
  GameManager::HoldLockForTutorial();
  Play("thought_bubble_sick", true);
  ShowNextButton();
}

void Character::PlayPickTutorial() {
  // The lock stays: the cured cat waits to be carried to the toilet.
  GameManager::Current().SetTutorialType(GameManager::Tutorial::Pick);
  GameManager::HoldLockForTutorial();
  Play("thought_bubble_toilet", true);
  PointFromCatToItem();
  if (BathRoom* bath = Manager() ? Manager()->BathRoom() : nullptr) bath->DisableItem();
}

void Character::PlaySleepTutorial() {
  GameManager::Current().SetTutorialType(GameManager::Tutorial::Sleep);
  GameManager::HoldLockForTutorial();
  Play("thought_bubble_sleep", true);
  ShowNextButton();
}

bool Character::IsTutorialPending() { return GameState::Current().Progress().IsTutorial(); }

void Character::AbandonTutorial(std::string_view why) {
  // Nobody else would ever lift the tutorial's lock: the home plays as after the tutorial, and
  // the mark is cleared so that the next start does not wipe what the player does now.
  engine::Log::Warning("Character: " + std::string(why) + "; the home runs without the tutorial");
  GameState::Current().Progress().SetIsTutorial(false);
  GameManager::Current().EndTutorial();
  if (Tutorial* t = Tutorial::Instance) t->Dismiss();
  if (HomeManager* home = Manager())
    if (Home::Info* info = home->Info()) {
      if (info->IsHide) info->Play();
      info->SetChangeRoomUI(true);
    }
  GameState::Current().Needs().Refresh();
  ResetDefaultAnim();
  StateContinue();
}

void Character::HideTutorialHand() {
  if (Tutorial* t = Tutorial::Instance) t->HideHand();
}

void Character::PointAgainAfterDrop() {
  // A drop beside the toilet or the bed: the hand shows the way again, under the tutorial's lock.
  GameManager::HoldLockForTutorial();
  HideTutorialHand();
  PointFromCatToItem();
}

void Character::SleepAfterToilet() {
  GameManager::HoldLockForTutorial();
  StatePause();
  PlaySleepTutorial();
  ResetDirty();
}

void Character::PointAtLamp() {
  Play("idle_tired", true);
  GameManager::HoldLockForTutorial();
  if (Tutorial* t = Tutorial::Instance) t->Point(tutorial_action::Lamp);
}

}  // namespace Home
