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

// Until a form is drawn for the parent (or a script answers it), a run answers it with the
// child-safe choice: ads, but none chosen by a profile.
engine::LocalConsentSettings UnattendedConsent() {
  engine::LocalConsentSettings settings;
  settings.unattendedAnswer = engine::ConsentAnswer{engine::ConsentChoice::NonPersonalised, {}};
  return settings;
}

}  // namespace

LocalServices::LocalServices(const Options& options, const engine::Json& settings, const std::string& storeFile,
                             engine::Clock& clock, engine::PrefStore& plainStore)
    : analytics(clock, {EventsFileFor(storeFile), options.remoteConfigFail == RemoteConfigFail::Dependency}),
      remoteConfig({RemoteConfigFile(options, settings), options.remoteConfigFail == RemoteConfigFail::Fetch}),
      consent(plainStore, UnattendedConsent()),
      attribution(clock, EventsFileFor(storeFile)) {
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
  s.consent = &consent;
  s.attribution = &attribution;
  return s;
}

}  // namespace app
