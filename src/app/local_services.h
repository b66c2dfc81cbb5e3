#pragma once
// The outside services of one run, kept on this machine: the events (and the ad revenue) go to
// a file beside the save file (store.sqlite -> store.events.jsonl), the remote settings come
// from the file named by --remote-config, else by the settings file's "remoteConfig" key, the
// ads are our own house ads answering as --ads and the settings file's "ads" say, and the
// consent strings live in the save file's plain store.
#include <string>

#include "app/options.h"
#include "platform/base/json.h"
#include "platform/services/ads/house_ad_service.h"
#include "platform/services/ads/local_attribution.h"
#include "platform/services/ads/local_consent_service.h"
#include "platform/services/local_analytics.h"
#include "platform/services/local_remote_config.h"
#include "platform/store/pref_store.h"

namespace engine {
struct EngineServices;
}

namespace app {

// The events file for a save file; empty for a save kept in memory (no file to sit beside).
std::string EventsFileFor(const std::string& storeFile);

// The ad answers of a run: the settings file's, with the command line's over them.
AdOptions RunAdOptions(const Options& options, const engine::Json& settings);

struct LocalServices {
  // `storeFile` is the save file as opened (StoreSettingsFor(...).path); `plainStore` its plain
  // store, where the consent strings are kept.
  LocalServices(const Options& options, const engine::Json& settings, const std::string& storeFile,
                engine::Clock& clock, engine::PrefStore& plainStore);
  engine::LocalAnalytics analytics;
  engine::LocalRemoteConfig remoteConfig;
  engine::HouseAdService houseAds;
  engine::LocalConsentService consent;
  engine::LocalAttribution attribution;

  // Hands every service above to the engine.
  void Fill(engine::EngineServices& services);
};

}  // namespace app
