/*
 * Joins asset paths and reads whole files, logging nothing, so reporting a failure is up to the
 * caller.
 */
#include "platform/base/asset_file.h"

#include <fstream>

namespace engine {

std::string AssetPath(const std::string& assetDir, const std::string& relative) {
  if (relative.empty() || relative.front() == '/' || assetDir.empty()) return relative;
  if (assetDir.back() == '/') return assetDir + relative;
  return assetDir + "/" + relative;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  // Opening at the end lets tellg give the size, hence the seek back before reading.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  std::string bytes(std::size_t(size), '\0');
  in.seekg(0);
  if (!in.read(bytes.data(), size)) return std::nullopt;
  return bytes;
}

}  // namespace engine
