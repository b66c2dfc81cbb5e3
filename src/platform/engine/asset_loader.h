#pragma once
// Loads named templates (assets/prefabs/NAME.json) asynchronously: a request completes on a
// later frame with a handle, which the caller instantiates from and releases when done. Also
// answers the size a picture file declares, read once per file.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/math.h"

namespace engine {

struct LoadedAsset {
  std::string name;
  Json data;
};
using AssetHandle = std::shared_ptr<const LoadedAsset>;

class AssetLoader {
 public:
  explicit AssetLoader(std::string assetDir) : assetDir_(std::move(assetDir)) {}

  // `done` gets the handle, or null (with a warning) when the template is missing or bad.
  void LoadAsync(std::string name, std::function<void(AssetHandle)> done);
  void Release(const AssetHandle& handle);
  // Completes the requests made before this frame (called once a frame by the engine).
  void Update();
  // The size an SVG picture (a path under the asset folder) declares; nullopt when the file is
  // missing or has none. Read from the disk once per file, as pictures are swapped mid-gesture.
  std::optional<Vec2> PictureSize(const std::string& path);
  int LoadedCount() const { return loaded_; }
  bool Busy() const { return !pending_.empty(); }

 private:
  struct Request {
    std::string name;
    std::function<void(AssetHandle)> done;
    int age = 0;
  };
  std::string assetDir_;
  std::vector<Request> pending_;
  std::unordered_map<std::string, std::optional<Vec2>> pictureSizes_;
  int loaded_ = 0;
};

}  // namespace engine
