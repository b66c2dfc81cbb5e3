/*
 * Works out the default place of the save database. DefaultStorePath gathers the environment and
 * passes it to StorePathFor, which reads neither the environment nor the disk; the folder is
 * created only once a path is known.
 */
#include "platform/store/store_path.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/base/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAppDir = "purrloft";
constexpr const char* kFileName = "store.sqlite";

bool Absolute(std::string_view p) { return !p.empty() && p.front() == '/'; }

// getenv gives null for an unset name, and a std::string must not be built from that; unset and
// empty look alike from here on.
std::string EnvOrEmpty(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

}  // namespace

// "data" with "/home/u" gives /home/u/.local/share/purrloft/store.sqlite, as the first is
// relative.
std::string StorePathFor(std::string_view xdgDataHome, std::string_view home) {
  fs::path dir;
  if (Absolute(xdgDataHome)) {
    dir = fs::path(xdgDataHome);
  } else if (Absolute(home)) {
    dir = fs::path(home) / ".local" / "share";
  } else {
    return "";
  }
  return (dir / kAppDir / kFileName).string();
}

std::string DefaultStorePath() {
  std::string home = EnvOrEmpty("HOME");
  if (home.empty()) {
    // A process started without HOME (some service managers) still has a home directory.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) home = pw->pw_dir;
  }
  const std::string path = StorePathFor(EnvOrEmpty("XDG_DATA_HOME"), home);
  if (path.empty()) {
    Log::Warning("Preference store: no data directory (neither XDG_DATA_HOME nor HOME is set)");
    return path;
  }
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  // The path is returned even so; a non-empty result does not prove that the folder exists.
  if (ec) Log::Warning("Preference store: cannot create " + fs::path(path).parent_path().string() + ": " + ec.message());
  return path;
}

}  // namespace engine
