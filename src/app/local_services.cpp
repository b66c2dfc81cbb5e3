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

LocalServices::LocalServices(const Options& options, const std::string& storeFile, engine::Clock& clock)
    : analytics(clock, {EventsFileFor(storeFile), options.remoteConfigFail == RemoteConfigFail::Dependency}),
      remoteConfig({options.remoteConfig, options.remoteConfigFail == RemoteConfigFail::Fetch}) {}

}  // namespace app
