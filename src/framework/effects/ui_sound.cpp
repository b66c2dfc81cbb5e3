#include "framework/effects/ui_sound.h"

#include "platform/engine/engine.h"
#include "platform/scene/audio/audio_source.h"

void PlayUiSound(engine::Component& owner, const std::string& name) {
  auto clip = engine::Engine::Current().clips().Get("audio/sfx/" + name + ".wav");
  if (!clip) return;  // the library has warned about the file
  auto* source = owner.GetComponent<engine::AudioSource>();
  if (!source) source = &owner.gameObject().AddComponent<engine::AudioSource>();
  source->PlayOneShot(clip);
}
