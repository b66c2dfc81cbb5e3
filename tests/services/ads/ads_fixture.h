#pragma once
// One run of the ads manager as the plugins scene holds it: the analytics and ads managers from
// their templates in a fresh engine, over the house-ad, consent and attribution services of
// this machine, which a test sets to answer as it likes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/core_components.h"
#include "core/game_manager.h"
#include "framework/framework_components.h"
#include "platform/engine/engine.h"
#include "platform/services/ads/house_ad_service.h"
#include "platform/services/ads/local_attribution.h"
#include "platform/services/ads/local_consent_service.h"
#include "platform/services/local_analytics.h"
#include "platform/services/local_remote_config.h"
#include "platform/store/memory_pref_store.h"
#include "services/ads/ads_manager.h"
#include "services/services_components.h"

namespace ads_test {

inline const engine::ConsentAnswer kAccept{engine::ConsentChoice::AcceptAll, {}};
inline const engine::ConsentAnswer kNonPersonalised{engine::ConsentChoice::NonPersonalised, {}};
inline const engine::ConsentAnswer kAllOff{engine::ConsentChoice::Custom, {}};
inline const engine::ConsentAnswer kLater{engine::ConsentChoice::Later, {}};

struct AdsSetup {
  std::string remoteJson;  // the remote settings; empty: nothing set remotely
  engine::HouseAdSettings ads;
  engine::LocalConsentSettings consent;
  bool fetchFails = false;  // the remote settings never arrive
  engine::Json game = engine::Json::object();  // the run's settings (settings file, command line)

  AdsSetup(std::string remote = {}, engine::HouseAdSettings a = {}, engine::LocalConsentSettings c = {},
           bool noFetch = false)
      : remoteJson(std::move(remote)), ads(a), consent(std::move(c)), fetchFails(noFetch) {}
};

// House ads whose next `n` loads of each format fail.
inline engine::HouseAdSettings LoadsFail(int n) {
  engine::HouseAdSettings settings;
  settings.loadFailures = n;
  return settings;
}

// House ads on a device without a network.
inline engine::HouseAdSettings Offline() {
  engine::HouseAdSettings settings;
  settings.networkReachable = false;
  return settings;
}

struct AdsRun {
  std::filesystem::path dir;
  engine::FakeClock clock{engine::DateTime::ToTicks(2026, 3, 1, 8)};
  std::shared_ptr<engine::MemoryPrefStore> obscured = std::make_shared<engine::MemoryPrefStore>();
  std::shared_ptr<engine::MemoryPrefStore> plain = std::make_shared<engine::MemoryPrefStore>();
  std::unique_ptr<engine::LocalAnalytics> analytics;
  std::unique_ptr<engine::LocalRemoteConfig> remote;
  std::unique_ptr<engine::HouseAdService> house;
  std::unique_ptr<engine::LocalConsentService> consent;
  std::unique_ptr<engine::LocalAttribution> attribution;
  std::unique_ptr<engine::Engine> eng;
  AdsManager* ads = nullptr;
  GameManager* gm = nullptr;

  // `plainStore` carries the consent of an earlier run over, as the device's store would.
  explicit AdsRun(const AdsSetup& s, std::shared_ptr<engine::MemoryPrefStore> plainStore = nullptr) {
    if (plainStore) plain = std::move(plainStore);
    dir = std::filesystem::temp_directory_path() /
          (std::string("purrloft-ads-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string remoteFile;
    if (!s.remoteJson.empty()) {
      remoteFile = (dir / "remote.json").string();
      std::ofstream(remoteFile) << s.remoteJson;
    }
    analytics = std::make_unique<engine::LocalAnalytics>(clock, engine::LocalAnalyticsSettings{});
    remote = std::make_unique<engine::LocalRemoteConfig>(engine::LocalRemoteConfigSettings{remoteFile, s.fetchFails});
    house = std::make_unique<engine::HouseAdService>(s.ads);
    consent = std::make_unique<engine::LocalConsentService>(*plain, s.consent);
    attribution = std::make_unique<engine::LocalAttribution>(clock, std::string());
    engine::EngineServices services;
    services.clock = &clock;
    services.obscuredStore = obscured.get();
    services.plainStore = plain.get();
    services.analytics = analytics.get();
    services.remoteConfig = remote.get();
    services.mediation = house.get();
    services.appOpen = house.get();
    services.network = house.get();
    services.consent = consent.get();
    services.attribution = attribution.get();
    engine::EngineSettings settings;
    settings.game = s.game;
    eng = std::make_unique<engine::Engine>(settings, services);
    RegisterFrameworkComponents(eng->registry());
    RegisterCoreComponents(eng->registry());
    RegisterServicesComponents(eng->registry());
    GameManager::ResetRunFlags();
    // The game the ads run beside, past its tutorial (the ads ask it whether the tutorial runs).
    gm = &eng->world().CreateObject("GameManager").AddComponent<GameManager>([](GameManager& m) { m.isSkipTutorial = true; });
    Instantiate("AnalyticsManager");
    if (engine::Object* o = Instantiate("AdsManager")) ads = o->GetComponent<AdsManager>();
    EXPECT_NE(ads, nullptr);
  }
  ~AdsRun() {
    eng.reset();
    std::filesystem::remove_all(dir);
  }

  engine::Object* Instantiate(const std::string& prefab) {
    auto data = engine::LoadJsonFile(eng->settings().assetDir + "/prefabs/" + prefab + ".json");
    EXPECT_TRUE(data) << "the template " << prefab << " is missing";
    return data ? eng->world().Instantiate(*data) : nullptr;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.AdvanceSeconds(1.0 / 60);
      eng->Step(1.0f / 60);
    }
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  // Boots until the consent form is up (or the exchange is over), answers it when one is up,
  // and lets the first loads arrive.
  void Settle(const engine::ConsentAnswer* answer = &kAccept) {
    for (int i = 0; i < 30 && !consent->FormShown() && !ads->Initialized(); ++i) Frames(1);
    if (answer && consent->FormShown()) consent->Choose(*answer);
    Frames(5);
  }
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (auto& e : analytics->RecentEvents()) names.push_back(e["name"].get<std::string>());
    return names;
  }
  int CountEvents(const std::string& name) const {
    int n = 0;
    for (auto& e : EventNames()) n += e == name;
    return n;
  }
};

// A request's completion or result, counted.
struct Outcome {
  int closes = 0;
  std::vector<bool> results;
  Callback<> Close() {
    return [this] { ++closes; };
  }
  Callback<bool> Result() {
    return [this](bool r) { results.push_back(r); };
  }
};

}  // namespace ads_test
