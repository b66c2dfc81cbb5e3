#pragma once
// Reading skeleton files (assets/skeletons/NAME.json; the format is in docs/skeleton-format.md).
// Problems are logged as warnings naming the skeleton and the item. Structural faults (no
// bones, a bone or slot without a name or with a duplicate name, an unknown parent or bone)
// reject the whole file: null is returned. Smaller faults skip or repair the piece concerned.
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/json.h"
#include "platform/skeleton/skeleton_data.h"

namespace engine {

std::shared_ptr<const SkeletonData> ParseSkeletonData(const Json& root, std::string_view name);
std::shared_ptr<const SkeletonData> ParseSkeletonText(std::string_view text, std::string_view name);
// The skeleton's name is the file name without its folder and extension.
std::shared_ptr<const SkeletonData> LoadSkeletonFile(const std::string& path);
// Loads assetDir/skeletons/NAME.json.
std::shared_ptr<const SkeletonData> LoadSkeletonAsset(const std::string& assetDir, std::string_view name);

}  // namespace engine
