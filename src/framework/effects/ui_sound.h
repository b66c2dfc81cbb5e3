#pragma once
// Plays one of the game's short sounds for a widget or an effect, through the run-wide audio
// manager, so the blocking rule and the saved sound switch apply.
#include "framework/audio/sound_type.h"

namespace engine {
class Component;
}

void PlayUiSound(SoundType sound);
// The same; the floor tap's code still names the component that asks.
inline void PlayUiSound(engine::Component&, SoundType sound) { PlayUiSound(sound); }
