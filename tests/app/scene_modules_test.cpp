// The scene libraries and the scene names data agree with the scene files, and a placeholder
// scene is reached only once the data no longer marks it unfinished.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/game.h"
#include "app/scene_modules.h"
#include "core/game_manager.h"
#include "framework/loading/loading_manager.h"
#include "home/home_manager.h"
#include "platform/engine/engine.h"
#include "platform/store/memory_pref_store.h"

namespace {

engine::EngineSettings Settings() {
  engine::EngineSettings s;
  s.assetDir = engine::DefaultAssetDir();
  return s;
}

bool Logged(engine::Engine& e, const std::string& text) {
  for (auto& entry : e.log().Entries())
    if (entry.message.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace

TEST(SceneModules, EveryNamedSceneAndEveryModulesSceneHasItsFile) {
  engine::MemoryPrefStore store;
  app::Game game(Settings(), {nullptr, &store});
  ASSERT_TRUE(game.Boot());
  LoadingManager* loading = LoadingManager::Instance();
  ASSERT_TRUE(loading);
  engine::World& world = game.engine().world();
  ASSERT_FALSE(loading->sceneNames.empty());
  for (const std::string& name : loading->sceneNames) EXPECT_TRUE(world.HasScene(name)) << name;
  for (const std::string& name : loading->unfinishedScenes) EXPECT_TRUE(loading->NamesScene(name)) << name;
  std::set<std::string_view> seen;
  for (const SceneModule* module : app::SceneModules()) {
    EXPECT_TRUE(world.HasScene(module->scene)) << module->scene;
    EXPECT_TRUE(seen.insert(module->scene).second) << module->scene << " has two modules";
  }
}

TEST(SceneModules, TheHomesTownButtonWaitsUntilTheTownIsNoLongerUnfinished) {
  engine::MemoryPrefStore store;
  store.SetInt(std::string(PURR_APP_ID) + "Tutorial", 0);
  store.Save();
  app::Game game(Settings(), {nullptr, &store});
  ASSERT_TRUE(game.Boot("Home"));
  engine::Engine& e = game.engine();
  auto run = [&e](float seconds) {
    for (int i = 0; i < int(seconds * 60); ++i) e.Step(1.0f / 60);
  };
  run(3);
  LoadingManager* loading = LoadingManager::Instance();
  Home::HomeManager* home = Home::HomeManager::Instance;
  ASSERT_TRUE(loading && home);
  ASSERT_FALSE(loading->IsShown());
  GameManager::IsProgressState = false;  // the new cat's chores would refuse the town first
  // The town's scene file is there; marked unfinished in the data, it waits.
  ASSERT_TRUE(e.world().HasScene("World"));
  loading->unfinishedScenes.push_back("World");
  home->ButtonWorld();
  run(0.5f);
  EXPECT_TRUE(Logged(e, "town map is not in the game yet"));
  EXPECT_FALSE(loading->IsShown());
  EXPECT_EQ(e.world().ActiveSceneName(), "Home");

  loading->unfinishedScenes.clear();
  home->ButtonWorld();
  EXPECT_TRUE(loading->IsShown());
  run(3);
  EXPECT_EQ(e.world().ActiveSceneName(), "World");
  EXPECT_FALSE(loading->IsShown());
}
