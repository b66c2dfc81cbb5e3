#pragma once
// Plays one of the game's short sounds (assets/audio/sfx/NAME.wav) from a component's object,
// over whatever it plays already.
#include <string>

namespace engine {
class Component;
}

void PlayUiSound(engine::Component& owner, const std::string& name);
