#pragma once
// A fresh folder per store name for driver tests, so the file's log, lock and backups go with it.
#include <filesystem>
#include <string>

inline std::string TempStore(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("purrloft-driver-" + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return (dir / "store.sqlite").string();
}
