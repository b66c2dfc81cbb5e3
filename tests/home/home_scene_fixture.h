#pragma once
// The home scene file in a test: the run-wide game state, then assets/scenes/Home.json loaded
// on its own (no loading screen, no ads, no analytics), so the home starts at its first frame.
#include <string>

#include "core/core_components.h"
#include "core/game_manager.h"
#include "framework/framework_components.h"
#include "home/character/character.h"
#include "home/home_components.h"
#include "home/home_manager.h"
#include "platform/base/json.h"
#include "platform/engine/engine.h"
#include "platform/scene/object.h"
#include "platform/store/memory_pref_store.h"
#include "services/services_components.h"
#include "shared/shared_components.h"

struct HomeScene {
  static constexpr float kFrame = 1.0f / 60;

  engine::FakeClock clock{engine::DateTime::ToTicks(2026, 3, 1, 8)};
  engine::MemoryPrefStore store;
  engine::Engine eng{engine::EngineSettings{}, engine::EngineServices{&clock, &store}};
  GameManager* gm = nullptr;
  Home::HomeManager* home = nullptr;

  // `withTutorial`: a first game, with the tutorial's overlay made before the home as at boot.
  explicit HomeScene(bool withTutorial = false) {
    GameManager::ResetRunFlags();
    RegisterFrameworkComponents(eng.registry());
    RegisterCoreComponents(eng.registry());
    RegisterSharedComponents(eng.registry());
    RegisterServicesComponents(eng.registry());
    RegisterHomeComponents(eng.registry());
    gm = &eng.world().CreateObject("GameManager").AddComponent<GameManager>([withTutorial](GameManager& m) { m.isSkipTutorial = !withTutorial; });
    if (withTutorial)
      if (auto data = engine::LoadJsonFile(eng.settings().assetDir + "/prefabs/Tutorial.json")) eng.world().Instantiate(*data);
    Step();
    EXPECT_TRUE(eng.world().LoadScene("Home"));
    Step();
    Step();
    home = Home::HomeManager::Instance;
  }
  ~HomeScene() { GameManager::ResetRunFlags(); }
  void Step() {
    clock.AdvanceSeconds(kFrame);
    eng.Step(kFrame);
  }
  void Run(float seconds) {
    for (int i = 0, n = int(seconds / kFrame + 0.5f); i < n; ++i) Step();
  }
  engine::Object* Find(const std::string& path) { return eng.world().Find(path); }
  bool Active(const std::string& path) {
    engine::Object* o = Find(path);
    return o && o->activeInHierarchy();
  }
  // The cat moves under the room it is in.
  bool CatActive() const {
    Home::Character* cat = home ? home->Character() : nullptr;
    return cat && cat->gameObject().activeInHierarchy();
  }
  // The rooms whose objects are active, by name.
  std::string ActiveRooms() {
    std::string out;
    for (const char* r : {"Living", "Kitchen", "Bathroom", "Bedroom"})
      if (Active(std::string("Canvas/Rooms/") + r)) out += (out.empty() ? "" : ",") + std::string(r);
    return out;
  }
  bool LogHas(const std::string& words) {
    for (auto& e : eng.log().Entries())
      if (e.message.find(words) != std::string::npos) return true;
    return false;
  }
};
