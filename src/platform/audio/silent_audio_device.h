#pragma once
// The output for tests, the headless driver and machines without a sound card: it plays
// nothing, but clips load and voices keep the same time-based state as with real output.
#include "platform/audio/audio_device.h"

namespace engine {

class SilentAudioDevice final : public AudioDevice {};

}  // namespace engine
