#pragma once
// Reads asset files whole.
#include <optional>
#include <string>

namespace engine {

// `relative` under `assetDir` (an absolute path is used as it is).
std::string AssetPath(const std::string& assetDir, const std::string& relative);
// The file's bytes, or nullopt when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace engine
