/*
 * Puts the cat to bed and switches between lamp light and night. The lamp works only while `isBed`
 * is set, and it flips GameManager::IsSleeping, which lets Update count down `_time` to the sleep
 * ticks. GoToLight resets the bed, the flag and the lamp but not the cat, so its callers handle
 * the cat themselves.
 */
#include "home/rooms/bed_room.h"

#include "core/game_manager.h"
#include "core/game_state.h"
#include "core/game_utils.h"
#include "core/tutorial_script.h"
#include "framework/audio/audio_manager.h"
#include "home/character/character.h"
#include "home/home_manager.h"
#include "home/info.h"
#include "home/rooms/room_links.h"
#include "home/rooms/sprite_size.h"
#include "home/tutorial/tutorial.h"
#include "platform/scene/object.h"
#include "platform/scene/ui/image.h"
#include "services/analytics/analytics_manager.h"

namespace Home {

void BedRoom::Fields(engine::FieldVisitor& v) {
  v.Field("bedTarget", bedTarget);
  v.Field("night", night);
  v.Field("lamp", lamp);
  v.Field("lampOn", lampOn);
  v.Field("lampOff", lampOff);
}

void BedRoom::OnDisable() {
  // Leaving the bedroom wakes the cat and empties the bed.
  bool wasBed = isBed;
  // This clears `isBed`, hence the copy taken before it. It runs for an empty bed too, so the
  // shared sleeping flag never outlasts the room.
  GoToLight();
  if (!wasBed) return;
  if (Character* cat = room_links::Cat()) cat->Sleeping(false);
}

engine::Object* BedRoom::BedTarget() const { return bedTarget.Get(); }

engine::Vec2 BedRoom::Position() const { return room_links::PositionOf(lamp, gameObject()); }

void BedRoom::ButtonBed() {
  if (GameManager::IsAction || isBed) return;
  Character* cat = room_links::Cat();
  if (!cat) return;
  cat->StatePause();
  cat->GoToItem("Bed", 0);
}

void BedRoom::ButtonLight() {
  const bool tutorialLamp = GameManager::Guide().Asks(tutorial_action::Lamp);
  if (GameManager::IsAction) {
    // Under the lock only the tutorial's night may start, and only once.
    if (!tutorialLamp || GameManager::IsSleeping) return;
    // This happens before the bed is checked, so the display comes back even if the cat is not
    // lying down yet.
    if (Info* info = room_links::Display(); info && info->IsHide) {
      info->Play();
      GameState::Current().Needs().Refresh();
      if (Tutorial* t = Tutorial::Instance) t->HideHand();
    }
  }
  if (!isBed) return;
  Character* cat = room_links::Cat();
  // The tutorial's lamp skips the chores. Sickness is tested first, so a cat with both due shows
  // only that anger.
  if (!tutorialLamp && GameManager::IsProgressState && cat) {
    // A cat with a chore due will not sleep; the lamp stays as it is.
    const DailyChores& chores = GameState::Current().Chores();
    if (chores.IsSick()) return cat->Angry(Character::AngryState::Sick, false);
    if (chores.IsPee()) return cat->Angry(Character::AngryState::Toilet, false);
  }
  AudioManager::Current().Play(SoundType::LampSwitch);
  GameManager::IsSleeping = !GameManager::IsSleeping;
  ShowLamp(GameManager::IsSleeping);
  if (cat) cat->Sleeping(GameManager::IsSleeping);
  if (!GameManager::IsSleeping) return;
  // The first tick needs a full second. With 0.4 s frames it comes at 1.2 s and carries 0.8 over,
  // so the second comes at 2.0 s.
  _time = kTick;
  AnalyticsManager::Current().LogEventWithString("Button_Click_" + GameUtils::Version() + "_Sleep");
}

void BedRoom::GoToLight() {
  isBed = false;
  GameManager::IsSleeping = false;
  ShowLamp(false);
}

void BedRoom::ShowLamp(bool sleeping) {
  if (engine::Object* n = night.Get()) n->SetActive(sleeping);
  if (engine::Image* l = lamp.Get()) ShowSprite(*l, sleeping ? lampOff : lampOn);
}

}  // namespace Home
