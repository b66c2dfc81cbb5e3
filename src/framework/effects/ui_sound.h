#pragma once
// Plays one of the game's short sounds for a widget or an effect: through the audio manager when
// it runs (so the blocking rule and the saved sound switch apply), else straight from the
// component's object (a scene opened without the run-wide objects still sounds).
#include "framework/audio/sound_type.h"

namespace engine {
class Component;
}

void PlayUiSound(engine::Component& owner, SoundType sound);
