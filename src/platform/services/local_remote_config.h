#pragma once
// Remote configuration read from a local JSON file (one object of key: value), so every answer
// the game can get from a server can be played on this machine: no file means a source with
// nothing set (the fetch succeeds and the defaults hold), a missing or garbled file, or
// `failFetch`, a failed fetch.
#include <optional>
#include <string>

#include "platform/services/remote_config_service.h"

namespace engine {

struct LocalRemoteConfigSettings {
  std::string file;        // empty: a source with no values
  bool failFetch = false;  // every fetch fails
};

class LocalRemoteConfig : public RemoteConfigService {
 public:
  explicit LocalRemoteConfig(LocalRemoteConfigSettings settings);

  void SetDefaults(const Json& defaults) override;
  void Fetch(int cacheExpirySeconds, std::function<void(FetchStatus)> answer) override;
  FetchStatus LastFetchStatus() const override { return last_; }
  void ActivateFetched() override { active_ = fetched_; }
  std::string GetString(const std::string& key) const override;

 private:
  // The file's values, or nullopt (after a warning) when the file cannot be used.
  std::optional<Json> ReadSource() const;

  LocalRemoteConfigSettings settings_;
  FetchStatus last_ = FetchStatus::None;
  Json defaults_ = Json::object();
  Json fetched_ = Json::object();
  Json active_ = Json::object();
};

}  // namespace engine
