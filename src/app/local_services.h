#pragma once
// The analytics and remote-configuration services of one run, kept on this machine: the events
// go to a file beside the save file (store.sqlite -> store.events.jsonl) and the remote
// settings come from the file named by --remote-config, else by the settings file's
// "remoteConfig" key. The ads are the house service's, answering as --ads and the settings
// file's "ads" say; consent is kept in the save's plain store and ad revenue goes to the events
// file too.
#include <string>

#include "app/options.h"
#include "platform/base/json.h"
#include "platform/engine/engine.h"
#include "platform/services/ads/house_ad_service.h"
#include "platform/services/ads/local_attribution.h"
#include "platform/services/ads/local_consent_service.h"
#include "platform/services/ads/unanswered_consent.h"
#include "platform/services/local_analytics.h"
#include "platform/services/local_remote_config.h"

namespace app {

// The events file for a save file; empty for a save kept in memory (no file to sit beside).
std::string EventsFileFor(const std::string& storeFile);

// The ad answers of a run: the settings file's, with the command line's over them.
AdOptions RunAdOptions(const Options& options, const engine::Json& settings);

// A scene opened on its own is there to be looked at (in the window and headless alike): it runs
// without the consent exchange, so no form covers it and no ad starts, unless the command line
// says how the ads should answer.
bool SceneWithoutAds(const Options& options);

struct LocalServices {
  // `storeFile` is the save file as opened (StoreSettingsFor(...).path).
  LocalServices(const Options& options, const engine::Json& settings, const std::string& storeFile,
                engine::Clock& clock, engine::PrefStore& plainStore);
  // The engine's services over these and the given clock, stores and audio.
  engine::EngineServices EngineServicesWith(engine::Clock& clock, engine::PrefStore& obscured, engine::PrefStore& plain,
                                            engine::AudioDevice& audio);
  engine::LocalAnalytics analytics;
  engine::LocalRemoteConfig remoteConfig;
  engine::HouseAdService houseAds;
  engine::LocalConsentService consent;
  engine::LocalAttribution attribution;
  engine::UnansweredConsent noConsent;
  bool withoutAds = false;
};

}  // namespace app
