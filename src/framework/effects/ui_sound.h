#pragma once
// Plays one of the game's short sounds for a widget or an effect, through the run-wide audio
// manager, so the blocking rule and the saved sound switch apply.
#include "framework/audio/sound_type.h"

void PlayUiSound(SoundType sound);
