#pragma once
// Loads named templates (assets/prefabs/NAME.json) asynchronously: a request completes on a
// later frame with a handle, which the caller instantiates from and releases when done.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/json.h"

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
  int loaded_ = 0;
};

}  // namespace engine
