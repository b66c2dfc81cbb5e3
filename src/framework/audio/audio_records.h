#pragma once
// The editor's records that tie each music and sound type to its clip.
#include <string>

#include "framework/audio/sound_type.h"
#include "platform/audio/audio_clip.h"

struct AudioMusic {
  std::string musicName;  // a label for the editor
  MusicType musicType = MusicType::Home;
  engine::AudioClipPtr audioClip;
};

struct AudioSound {
  std::string soundName;  // a label for the editor
  SoundType soundType = SoundType::Shower;
  engine::AudioClipPtr audioClip;
  float duration = 0.1f;  // seconds the same sound is blocked after it starts
};
