/*
 * Serves configuration values from three layers: defaults, fetched and active. Fetch fills the
 * fetched layer from the file, ActivateFetched copies it over the active one, and GetString looks
 * in the active layer before the defaults. With a default of 30 and a fetched 45, a key reads "30"
 * until activation and "45" after it.
 */
#include "platform/services/local_remote_config.h"

#include "platform/base/log.h"
#include "platform/services/deliver_later.h"

namespace engine {

namespace {
bool IsRemoteScalar(const Json& v) { return v.is_string() || v.is_number() || v.is_boolean(); }

// Only scalars can be remote values; anything else is named and left out.
Json ScalarsOf(const Json& object, const std::string& what) {
  Json out = Json::object();
  for (auto& [key, value] : object.items()) {
    if (IsRemoteScalar(value)) out[key] = value;
    else Log::Warning("Remote config: " + key + " in " + what + " is not a number, text or switch: ignored");
  }
  return out;
}
}  // namespace

LocalRemoteConfig::LocalRemoteConfig(LocalRemoteConfigSettings settings) : settings_(std::move(settings)) {}

void LocalRemoteConfig::SetDefaults(const Json& defaults) {
  if (!defaults.is_object()) return;
  const Json scalars = ScalarsOf(defaults, "the defaults");
  // Merged key by key, so defaults from earlier calls stay unless named again.
  for (auto& [key, value] : scalars.items()) defaults_[key] = value;
}

std::optional<Json> LocalRemoteConfig::ReadSource() const {
  // An empty object rather than nullopt, because nullopt makes the fetch fail.
  if (settings_.file.empty()) return Json::object();
  std::optional<Json> data = LoadJsonFile(settings_.file);
  if (!data) return std::nullopt;
  if (!data->is_object()) {
    Log::Warning("Remote config: " + settings_.file + " is not an object of key: value");
    return std::nullopt;
  }
  return ScalarsOf(*data, settings_.file);
}

void LocalRemoteConfig::Fetch(int /*cacheExpirySeconds: a local file is always read afresh*/,
                              std::function<void(FetchStatus)> answer) {
  // Stays Pending until the delayed answer, although the file is read within this call.
  last_ = FetchStatus::Pending;
  std::optional<Json> values = settings_.failFetch ? std::nullopt : ReadSource();
  // A successful fetch replaces the whole set, so a key gone from the file falls back to its
  // default after the next activation; a failed one keeps the earlier values. Moving the content
  // out leaves `values` engaged, so the status test below still holds.
  if (values) fetched_ = std::move(*values);
  const FetchStatus status = values ? FetchStatus::Success : FetchStatus::Failure;
  DeliverLater([this, answer = std::move(answer), status] {
    last_ = status;
    if (answer) answer(status);
  });
}

std::string LocalRemoteConfig::GetString(const std::string& key) const {
  if (auto it = active_.find(key); it != active_.end()) return RemoteValueText(*it);
  if (auto it = defaults_.find(key); it != defaults_.end()) return RemoteValueText(*it);
  return {};
}

}  // namespace engine
