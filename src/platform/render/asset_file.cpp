/*
 * Joins asset paths and reads whole files as unaltered bytes.
 */
#include "platform/render/asset_file.h"

#include <fstream>
#include <iterator>

namespace engine {

std::string AssetPath(const std::string& assetDir, const std::string& relative) {
  // A leading slash means the path is already absolute; without an asset folder it is used as
  // given.
  if (relative.empty() || relative.front() == '/' || assetDir.empty()) return relative;
  if (assetDir.back() == '/') return assetDir + relative;
  return assetDir + "/" + relative;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Only a failure gives nullopt; an empty file gives an empty string.
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace engine
