#pragma once
// The run-wide services a cat reaches, each answering safely when its object is absent (a
// scene or test that holds the cat alone): the game's state and the sounds.
#include "core/game_manager.h"
#include "framework/audio/sound_type.h"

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

}  // namespace cat_links
