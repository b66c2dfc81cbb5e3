/*
 * Forwards a cat's questions and sound requests to the game manager and the audio manager. The
 * instance is looked up again on each call, so nothing here keeps a pointer that could outlive it.
 */
#include "shared/cat/cat_links.h"

#include "framework/audio/audio_manager.h"

namespace cat_links {

GameManager* Game() { return GameManager::Instance; }

GameManager::Tutorial Step() { return Game() ? Game()->TutorialType() : GameManager::Tutorial::None; }

bool IsSick() { return Game() && Game()->IsSick(); }

bool IsPee() { return Game() && Game()->IsPee(); }

// 55 points become 0.55; the float divisor keeps the fraction whatever number type Current
// returns.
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

}  // namespace cat_links
