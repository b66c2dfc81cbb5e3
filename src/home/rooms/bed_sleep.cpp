// The sleep tick of the bedroom: once a second while the lamp is off with the cat in bed, and
// the tutorial's short night that ends its sleep step.
#include "core/game_manager.h"
#include "core/game_state.h"
#include "core/tutorial_script.h"
#include "framework/audio/audio_manager.h"
#include "framework/tween_extensions.h"
#include "home/character/character.h"
#include "home/rooms/bed_room.h"
#include "home/rooms/room_links.h"
#include "home/tutorial/tutorial.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "shared/cat/happy_cat.h"

namespace Home {

void BedRoom::Update() {
  if (!GameManager::IsSleeping) return;
  _time -= gameObject().world().FrameDelta();
  // Within a hair of zero counts as reached: frames of 0.4 s must tick at exactly 2 s, which
  // float subtraction misses by a few units in the last place.
  if (_time > kTickSlack) return;
  // The remainder carries over, so a tick comes once a second on average whatever the frames.
  _time += kTick;
  SleepTick();
}

void BedRoom::SleepTick() {
  GameState& state = GameState::Current();
  auto alertness = [&state] { return state.Needs().Fraction(StateType::Alertness); };
  // The tutorial's short night fills the alertness fast and ends its step.
  if (GameManager::Guide().Ends(tutorial_end::Rested)) {
    if (alertness() < 1.0f) state.Addition(StateType::Alertness, kTutorialSleepPoints);
    // Also when the cat was already rested: the step must end rather than tick on forever.
    if (alertness() >= 1.0f) EndTutorialNight();
    return;
  }
  const bool wasRested = alertness() >= 1.0f;
  // Full or not, each tick earns its experience.
  state.Addition(StateType::Alertness, kSleepPoints);
  if (!wasRested && alertness() >= 1.0f)
    PlayHappyCat();
}

void BedRoom::EndTutorialNight() {
  if (Tutorial* t = Tutorial::Instance) t->HideHand();
  GameManager::Current().SetTutorialType(GameManager::Tutorial::Play);
  Character* cat = room_links::Cat();
  if (cat) {
    cat->BackToParent(true, false);
    cat->Giggle();
  }
  GoToLight();
  if (cat) cat->SetDirty(GameState::Current().Needs().Fraction(StateType::Dirty));
  AudioManager::Current().StopCache();
  TweenExtensions::Float(kTutorialNextDelay, [] {
    if (Tutorial* t = Tutorial::Instance) t->Show();
  });
}

}  // namespace Home
