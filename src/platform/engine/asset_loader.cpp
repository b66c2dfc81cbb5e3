/*
 * Queues template requests and completes them in Update, which loads each file synchronously and
 * passes the handle to the request's callback. Picture sizes take a separate, immediate path
 * through a cache.
 */
#include "platform/engine/asset_loader.h"

#include "platform/base/asset_file.h"
#include "platform/base/svg_size.h"
#include "platform/scene/scene_builder.h"

namespace engine {

void AssetLoader::LoadAsync(std::string name, std::function<void(AssetHandle)> done) {
  pending_.push_back({std::move(name), std::move(done), 0});
}

std::optional<Vec2> AssetLoader::PictureSize(const std::string& path) {
  auto it = pictureSizes_.find(path);
  if (it != pictureSizes_.end()) return it->second;
  std::optional<Vec2> size;
  if (auto text = ReadWholeFile(AssetPath(assetDir_, path))) size = SvgIntrinsicSize(*text);
  // A failed lookup is cached as nullopt too, so a missing file is not tried again.
  pictureSizes_.emplace(path, size);
  return size;
}

void AssetLoader::Release(const AssetHandle& handle) {
  // Only lowers the count; the data itself lives until the last shared handle goes.
  if (handle && loaded_ > 0) --loaded_;
}

void AssetLoader::Update() {
  // A request made this frame waits until the next, as a real asynchronous load would.
  std::vector<Request> ready;
  for (auto it = pending_.begin(); it != pending_.end();) {
    // Age is compared before it grows: the first Update sees 0 and keeps the request, the second
    // sees 1 and takes it.
    if (it->age++ >= 1) {
      ready.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  // Callbacks run after the walk over pending_, so one may call LoadAsync without upsetting the
  // iterators.
  for (auto& r : ready) {
    Json data = LoadTemplate(assetDir_, r.name);
    AssetHandle handle;
    if (data.is_null()) {
      Log::Warning("Template " + r.name + " is missing or malformed");
    } else {
      handle = std::make_shared<const LoadedAsset>(LoadedAsset{r.name, std::move(data)});
      ++loaded_;
    }
    if (r.done) r.done(handle);
  }
}

}  // namespace engine
