/*
 * Draws 0 or 1, the upper bound being excluded, to pick the sound.
 */
#include "shared/cat/happy_cat.h"

#include "framework/audio/audio_manager.h"
#include "platform/base/random.h"

void PlayHappyCat() {
  AudioManager::Current().Play(engine::Random::Range(0, 2) == 0 ? SoundType::HappyCat1 : SoundType::HappyCat2);
}
