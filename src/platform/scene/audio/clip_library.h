#pragma once
// Loads each sound file once per run and hands out the shared clip.
#include <map>
#include <string>

#include "platform/audio/audio_device.h"

namespace engine {

class ClipLibrary {
 public:
  ClipLibrary(AudioDevice& device, std::string assetDir) : device_(device), assetDir_(std::move(assetDir)) {}

  AudioDevice& device() { return device_; }
  // `path` is relative to assets/ ("audio/sfx/Button.wav"); null (warned once) when unusable.
  AudioClipPtr Get(const std::string& path);

 private:
  AudioDevice& device_;
  std::string assetDir_;
  std::map<std::string, AudioClipPtr> clips_;
};

}  // namespace engine
