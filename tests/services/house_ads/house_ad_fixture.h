#pragma once
// A fresh engine over our own house-ad and consent services with the game's house-ad screens
// built from their template (and the sounds their buttons play), and a finger that taps objects
// where they are drawn.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/framework_components.h"
#include "platform/engine/engine.h"
#include "platform/scene/ui/canvas.h"
#include "platform/services/ads/house_ad_service.h"
#include "platform/services/ads/local_consent_service.h"
#include "platform/store/memory_pref_store.h"
#include "services/house_ads/consent_form.h"
#include "services/house_ads/house_ad_screens.h"
#include "services/services_components.h"

struct HouseAdRun {
  static constexpr float kFrame = 1.0f / 60;

  engine::FakeClock clock{engine::DateTime::ToTicks(2026, 3, 1, 8)};
  engine::MemoryPrefStore plain;
  engine::HouseAdService ads;
  engine::LocalConsentService consent{plain};
  std::unique_ptr<engine::Engine> eng;
  engine::Object* root = nullptr;
  HouseAdScreens* screens = nullptr;
  ConsentForm* form = nullptr;

  explicit HouseAdRun(engine::HouseAdSettings settings = {}, std::string language = "English",
                      engine::SaveTransfer* saveTransfer = nullptr)
      : ads(settings) {
    engine::EngineSettings es;
    es.systemLanguage = language;
    engine::EngineServices services;
    services.clock = &clock;
    services.plainStore = &plain;
    services.mediation = &ads;
    services.appOpen = &ads;
    services.network = &ads;
    services.consent = &consent;
    services.saveTransfer = saveTransfer;
    eng = std::make_unique<engine::Engine>(es, services);
    RegisterFrameworkComponents(eng->registry());
    RegisterServicesComponents(eng->registry());
    eng->world().Instantiate(engine::Json{{"prefab", "AudioManager"}});
    auto data = engine::LoadJsonFile(eng->settings().assetDir + "/prefabs/HouseAds.json");
    EXPECT_TRUE(data) << "the template is missing";
    if (data) root = eng->world().Instantiate(*data);
    if (root) {
      screens = root->GetComponent<HouseAdScreens>();
      form = root->GetComponent<ConsentForm>();
    }
    EXPECT_NE(screens, nullptr);
    EXPECT_NE(form, nullptr);
    ads.Init("house");
  }
  ~HouseAdRun() { eng.reset(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.AdvanceSeconds(kFrame);
      eng->Step(kFrame);
    }
  }
  void Seconds(float s) { Frames(int(s / kFrame + 0.5f)); }

  engine::Object* Find(const std::string& path) const { return root ? root->Find(path) : nullptr; }
  bool Shown(const std::string& path) const {
    engine::Object* o = Find(path);
    return o && o->activeInHierarchy();
  }

  // The centre of an object as drawn, in the engine's layout space (y up).
  engine::Vec2 CentreOf(engine::Object& o) {
    engine::Vec2 corners[4];
    o.transform().WorldCorners(corners);
    engine::Vec2 sum{0, 0};
    for (auto& c : corners) sum = sum + eng->camera().WorldToScreenPoint(c);
    return {sum.x / 4, sum.y / 4};
  }
  // A finger press and release in the middle of the object at `path`, a frame each.
  void Tap(const std::string& path) {
    engine::Object* o = Find(path);
    ASSERT_NE(o, nullptr) << path;
    const engine::Vec2 at = CentreOf(*o);
    eng->input().Queue(engine::InputSystem::EventType::Press, at);
    Frames(1);
    eng->input().Queue(engine::InputSystem::EventType::Release, at);
    Frames(1);
  }
};
