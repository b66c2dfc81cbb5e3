#pragma once
// Clips made in memory: the device only needs a name and a length to keep time.
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"

namespace engine::test {

inline AudioClipPtr MakeClip(const std::string& name, float length) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->sampleRate = 22050;
  clip->channels = 1;
  clip->length = length;
  return clip;
}

}  // namespace engine::test
