/*
 * Forwards a sound to the current audio manager's Play.
 */
#include "framework/effects/ui_sound.h"

#include "framework/audio/audio_manager.h"

void PlayUiSound(SoundType sound) { AudioManager::Current().Play(sound); }
