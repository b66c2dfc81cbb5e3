#include "app/local_services.h"

#include <filesystem>

#include "app/game.h"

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

AdOptions RunAdOptions(const Options& options, const engine::Json& settings) {
  auto it = settings.find("ads");
  return Merge(it != settings.end() ? AdOptionsFromSettings(*it) : AdOptions{}, options.ads);
}

bool SceneWithoutAds(const Options& options) {
  const AdOptions& a = options.ads;
  bool adsAsked = a.fill || a.loadFailures || a.showFails || a.rewardOrder || a.network || a.readyDelay || a.consentFail;
  return !options.scene.empty() && options.scene != kFirstScene && !adsAsked;
}

LocalServices::LocalServices(const Options& options, const engine::Json& settings, const std::string& storeFile,
                             engine::Clock& clock, engine::PrefStore& plainStore)
    : analytics(clock, {EventsFileFor(storeFile), options.remoteConfigFail == RemoteConfigFail::Dependency}),
      remoteConfig({RemoteConfigFile(options, settings), options.remoteConfigFail == RemoteConfigFail::Fetch}),
      houseAds(engine::CheckedHouseAdSettings(HouseAdSettingsFor(RunAdOptions(options, settings)))),
      // The game draws the form in the window and headless alike; a script answers it.
      consent(plainStore, ConsentSettingsFor(RunAdOptions(options, settings))),
      attribution(clock, EventsFileFor(storeFile)),
      withoutAds(SceneWithoutAds(options)) {
  // The form speaks the game's language as it is when the form opens.
  consent.SetLanguageSource([] {
    return engine::Engine::HasCurrent() ? engine::Engine::Current().localization().CurrentLanguage()
                                        : std::string("English");
  });
}

engine::EngineServices LocalServices::EngineServicesWith(engine::Clock& clock, engine::PrefStore& obscured,
                                                         engine::PrefStore& plain, engine::AudioDevice& audio) {
  engine::EngineServices s{&clock, &obscured, &plain, &audio, &analytics, &remoteConfig};
  s.mediation = &houseAds;
  s.appOpen = &houseAds;
  s.network = &houseAds;
  s.consent = withoutAds ? static_cast<engine::ConsentSdk*>(&noConsent) : &consent;
  s.attribution = &attribution;
  return s;
}

}  // namespace app
