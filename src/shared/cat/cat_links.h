#pragma once
// What the cat reaches outside itself, each answering safely when its object is absent (a
// scene or test that holds the cat alone): the game's state, the sounds and the home's rooms.
#include <string_view>

#include "core/game_manager.h"
#include "framework/audio/sound_type.h"

namespace Home {

class BathRoom;
class BedRoom;
class FoodTable;
class HomeManager;
class Kitchen;

namespace cat_links {

GameManager* Game();
// The tutorial step now running; None without a game.
GameManager::Tutorial Step();
bool IsSick();
bool IsPee();
// A need as a fraction 0..1; 1 without a game, so a lone cat idles happily.
float Need(StateType type);

void Sound(SoundType type);
void PlayCache(SoundType type, bool loop);
void StopCache();
void StopSound();

HomeManager* Manager();
Kitchen* KitchenRoom();
BathRoom* Bath();
BedRoom* Bed();
FoodTable* Table();

// Logs the analytics event (upper-cased by the manager); dropped without one.
void LogEvent(std::string_view name);

}  // namespace cat_links
}  // namespace Home
