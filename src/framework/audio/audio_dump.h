#pragma once
// What plays, as the headless driver prints it.
#include "platform/base/json.h"

namespace engine {
class AudioDevice;
}

// {"sounds", "music", "audioSwitches"}. With an audio manager running, "sounds" lists the
// latest effects it started while the sound was on (by sound type), "music" names the music
// whose player is in use (null for none) and "audioSwitches" holds the three settings. Without
// one, "sounds" lists every clip `device` started and the other two are absent.
engine::Json DumpAudioState(const engine::AudioDevice& device);
