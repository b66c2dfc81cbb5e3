#pragma once
// A decoded sound: its PCM samples, its length, and whatever the output device keeps for it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  std::string name;                   // the file name without folder and extension, e.g. "Shower"
  int sampleRate = 0;                 // frames per second
  int channels = 0;                   // 1 = mono, 2 = stereo
  std::vector<std::int16_t> samples;  // interleaved when stereo
  float length = 0;                   // seconds
  bool pending = false;               // its file has not arrived yet: silent, no length
  std::shared_ptr<void> handle;       // the output device's own copy of the sound, if it made one
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
