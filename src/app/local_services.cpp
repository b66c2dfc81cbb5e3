#include "app/local_services.h"

#include <filesystem>

namespace app {

std::string EventsFileFor(const std::string& storeFile) {
  if (storeFile.empty()) return {};
  std::filesystem::path path(storeFile);
  // Named after the save so that two saves in one folder keep their own events.
  path.replace_filename(path.stem().string() + ".events.jsonl");
  return path.string();
}

namespace {

// The command line wins over the settings file.
std::string RemoteConfigFile(const Options& options, const engine::Json& settings) {
  if (!options.remoteConfig.empty()) return options.remoteConfig;
  auto it = settings.find("remoteConfig");
  return it != settings.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

LocalServices::LocalServices(const Options& options, const engine::Json& settings, const std::string& storeFile,
                             engine::Clock& clock)
    : analytics(clock, {EventsFileFor(storeFile), options.remoteConfigFail == RemoteConfigFail::Dependency}),
      remoteConfig({RemoteConfigFile(options, settings), options.remoteConfigFail == RemoteConfigFail::Fetch}) {}

}  // namespace app
