#pragma once
// A scene file in a test: the run-wide game state on a fresh store at 08:00 on 1 March 2026,
// then assets/scenes/NAME.json loaded on its own (no loading screen, no ads, no analytics), so
// the scene starts at its first frame. Pointer events are given at world points.
#include <string>

#include <gtest/gtest.h>

#include "core/core_components.h"
#include "core/game_manager.h"
#include "framework/framework_components.h"
#include "platform/base/json.h"
#include "platform/engine/engine.h"
#include "platform/scene/input/input_system.h"
#include "platform/scene/object.h"
#include "platform/store/memory_pref_store.h"
#include "services/services_components.h"
#include "shared/shared_components.h"

struct GameScene {
  static constexpr float kFrame = 1.0f / 60;

  engine::FakeClock clock{engine::DateTime::ToTicks(2026, 3, 1, 8)};
  engine::MemoryPrefStore store;
  engine::Engine eng{engine::EngineSettings{}, engine::EngineServices{&clock, &store}};
  GameManager* gm = nullptr;

  // `registerScene` adds the scene's own component types to those every scene uses. A first
  // game (`firstGame`) keeps its tutorial pending and makes the `overlay` template (if any)
  // before the scene, as the boot does.
  GameScene(const std::string& scene, void (*registerScene)(engine::ComponentRegistry&), bool firstGame = false,
            const std::string& overlay = "") {
    GameManager::ResetRunFlags();
    GameManager::IsAction.ForgetStuckReports();
    RegisterFrameworkComponents(eng.registry());
    RegisterCoreComponents(eng.registry());
    RegisterSharedComponents(eng.registry());
    RegisterServicesComponents(eng.registry());
    registerScene(eng.registry());
    gm = &eng.world().CreateObject("GameManager").AddComponent<GameManager>([firstGame](GameManager& m) { m.isSkipTutorial = !firstGame; });
    if (!overlay.empty())
      if (auto data = engine::LoadJsonFile(eng.settings().assetDir + "/prefabs/" + overlay + ".json")) eng.world().Instantiate(*data);
    Step();
    EXPECT_TRUE(eng.world().LoadScene(scene));
    Step();
    Step();
  }
  ~GameScene() {
    // Every hold ends with its action: one left over while the cat idles is a fault of the game.
    EXPECT_EQ(GameManager::IsAction.StuckReports(), 0) << "the input lock stayed held with nothing going on";
    GameManager::ResetRunFlags();
  }
  GameScene(const GameScene&) = delete;
  GameScene& operator=(const GameScene&) = delete;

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

  // Pointer events at world points, each followed by a frame, as a finger gives them.
  engine::Vec2 Screen(engine::Vec2 world) { return eng.camera().WorldToScreenPoint({world.x, world.y, 0}); }
  void Pointer(engine::InputSystem::EventType type, engine::Vec2 world) {
    eng.input().Queue(type, Screen(world));
    Step();
  }
  void Press(engine::Vec2 world) { Pointer(engine::InputSystem::EventType::Press, world); }
  void Move(engine::Vec2 world) { Pointer(engine::InputSystem::EventType::Move, world); }
  void Release(engine::Vec2 world) { Pointer(engine::InputSystem::EventType::Release, world); }
};
