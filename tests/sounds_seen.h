#pragma once
// Counts the sounds the audio manager started since the last Clear, for tests of what a
// press or an action plays.
#include <cstddef>

#include "framework/audio/audio_manager.h"

struct SoundsSeen {
  int Count(SoundType type) const {
    int n = 0;
    if (!AudioManager::Instance) return 0;
    const auto& started = AudioManager::Instance->SoundsStarted();
    for (std::size_t i = seen; i < started.size(); ++i) n += started[i] == type;
    return n;
  }
  void Clear() { seen = AudioManager::Instance ? AudioManager::Instance->SoundsStarted().size() : 0; }

  std::size_t seen = 0;
};
