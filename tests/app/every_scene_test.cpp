// Every scene file opened on its own, as `--scene NAME` opens it (the loading scene's objects and
// all the run-wide objects first), runs its first seconds without a warning in the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver.h"
#include "app/script.h"
#include "platform/engine/engine.h"
#include "temp_store.h"

namespace {

std::vector<std::string> SceneNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(engine::DefaultAssetDir() + "/scenes"))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

TEST(EveryScene, OpensOnItsOwnWithoutAWarning) {
  const std::vector<std::string> scenes = SceneNames();
  ASSERT_GT(scenes.size(), 10u);
  for (const std::string& scene : scenes) {
    app::Options o;
    o.headless = true;
    o.storePath = TempStore("every-scene");
    o.clock = engine::DateTime::Parse("2026-03-01T08:00:00");
    o.seed = 7;
    o.scene = scene;
    std::ostringstream out, err;
    app::Driver driver(o, out, err);
    std::string error;
    auto wait = app::ParseLine("wait 3", 1, error);
    ASSERT_TRUE(wait) << error;
    ASSERT_EQ(driver.Execute(*wait), std::nullopt) << scene << ": " << err.str();
    std::string warnings;
    for (const auto& e : driver.game()->engine().log().Entries())
      if (e.level == engine::LogLevel::Warning) warnings += "\n  " + e.message;
    EXPECT_EQ(warnings, "") << "scene " << scene;
  }
}
