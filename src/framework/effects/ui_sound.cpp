/*
 * Hands the sound to the audio manager if there is one, otherwise fetches the clip by the sound's
 * name and plays it from the owner's object.
 */
#include "framework/effects/ui_sound.h"

#include <string>

#include "framework/audio/audio_manager.h"
#include "platform/engine/engine.h"
#include "platform/scene/audio/audio_source.h"

void PlayUiSound(engine::Component& owner, SoundType sound) {
  if (AudioManager::Instance) {
    AudioManager::Instance->Play(sound);
    return;
  }
  auto clip = engine::Engine::Current().clips().Get("audio/sfx/" + std::string(SoundTypeName(sound)) + ".wav");
  if (!clip) return;  // the library has warned about the file
  auto* source = owner.GetComponent<engine::AudioSource>();
  // Added on first need; later sounds from this owner find it again.
  if (!source) source = &owner.gameObject().AddComponent<engine::AudioSource>();
  source->PlayOneShot(clip);
}
