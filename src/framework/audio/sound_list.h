#pragma once
// Reading the editor's sound list (assets/audio/sounds.json): {"sounds": [...], "music": [...]},
// each entry naming its type, its clip file and, for sounds, the blocking duration. An entry
// that cannot be used is skipped with a warning naming it, so one typo costs one sound.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/audio/audio_records.h"
#include "platform/base/json.h"

struct SoundList {
  std::vector<AudioMusic> music;
  std::vector<AudioSound> sounds;
};

using ClipLoader = std::function<engine::AudioClipPtr(const std::string& path)>;

// `what` names the file in warnings.
SoundList ReadSoundList(const engine::Json& file, const ClipLoader& loadClip, std::string_view what);
