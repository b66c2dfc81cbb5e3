#include "platform/scene/audio/clip_library.h"

namespace engine {

AudioClipPtr ClipLibrary::Get(const std::string& path) {
  if (path.empty()) return nullptr;
  auto it = clips_.find(path);
  if (it != clips_.end()) return it->second;
  // A failed load is remembered too, so a missing file warns once rather than every frame.
  AudioClipPtr clip = device_.LoadClip(assetDir_ + "/" + path);
  clips_[path] = clip;
  return clip;
}

}  // namespace engine
