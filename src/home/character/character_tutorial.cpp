// The cat's parts of the first-run tutorial: the hungry greeting that opens it and the three
// hand-overs to the next room (the sick cat to the bathroom, the cured cat to the toilet, the
// tired cat to the bedroom).
#include "framework/tween_extensions.h"
#include "home/character/cat_links.h"
#include "home/character/character.h"
#include "home/home_manager.h"
#include "home/info.h"
#include "home/rooms/bath_room.h"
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
    TweenExtensions::Float(kFirstButton, [] { ShowNextButton(); });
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
  BathRoom* bath = Bath();
  if (Tutorial* t = Tutorial::Instance; t && bath && bath->Toilet())
    t->ShowHand(WorldPosition().xy() + kRaise, bath->Toilet()->transform().Position().xy() + kRaise);
  if (bath) bath->ActiveMedicalBox(false);
}

void Character::PlaySleepTutorial() {
  GameManager::IsAction = true;
  if (GameManager* gm = Game()) gm->SetTutorialType(GameManager::Tutorial::Sleep);
  Play("thought_bubble_sleep", true);
  ShowNextButton();
}

}  // namespace Home
