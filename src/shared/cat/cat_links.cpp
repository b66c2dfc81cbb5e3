#include "home/character/cat_links.h"

#include "framework/audio/audio_manager.h"
#include "home/home_manager.h"
#include "home/rooms/bath_room.h"
#include "home/rooms/bed_room.h"
#include "home/rooms/food_table.h"
#include "home/rooms/kitchen.h"
#include "services/analytics/analytics_manager.h"

namespace Home::cat_links {

GameManager* Game() { return GameManager::Instance; }

GameManager::Tutorial Step() { return Game() ? Game()->TutorialType() : GameManager::Tutorial::None; }


bool IsSick() { return Game() && Game()->IsSick(); }

bool IsPee() { return Game() && Game()->IsPee(); }

float Need(StateType type) { return Game() ? Game()->Current(type) / 100.0f : 1.0f; }

void Sound(SoundType type) {
  if (AudioManager::Instance) AudioManager::Instance->Play(type);
}

void PlayCache(SoundType type, bool loop) {
  if (AudioManager::Instance) AudioManager::Instance->PlayCache(type, loop);
}

void StopCache() {
  if (AudioManager::Instance) AudioManager::Instance->StopCache();
}

void StopSound() {
  if (AudioManager::Instance) AudioManager::Instance->StopSound();
}

HomeManager* Manager() { return HomeManager::Instance; }

Kitchen* KitchenRoom() { return Manager() ? Manager()->kitchen.Get() : nullptr; }

BathRoom* Bath() { return Manager() ? Manager()->bathRoom.Get() : nullptr; }

BedRoom* Bed() { return Manager() ? Manager()->bedRoom.Get() : nullptr; }

FoodTable* Table() { return Manager() ? Manager()->foodTable.Get() : nullptr; }

void LogEvent(std::string_view name) {
  if (AnalyticsManager::Instance) AnalyticsManager::Instance->LogEventWithString(name);
}

}  // namespace Home::cat_links
