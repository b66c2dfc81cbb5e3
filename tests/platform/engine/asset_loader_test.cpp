#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/engine.h"

using namespace engine;

namespace {
std::string TemplateDir() {
  auto dir = std::filesystem::temp_directory_path() / ("purr-assets-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "prefabs");
  std::ofstream(dir / "prefabs" / "Popup.json") << R"({"name":"Popup","children":[{"name":"Close"}]})";
  std::ofstream(dir / "prefabs" / "Broken.json") << "{ not json";
  return dir.string();
}
}  // namespace

TEST(AssetLoader, CompletesOnALaterFrameAndInstantiates) {
  EngineSettings s;
  s.assetDir = TemplateDir();
  Engine eng(s);
  AssetHandle got;
  bool called = false;
  eng.assets().LoadAsync("Popup", [&](AssetHandle h) {
    called = true;
    got = h;
  });
  EXPECT_FALSE(called) << "never at once";
  eng.Step(1.0f / 60);
  eng.Step(1.0f / 60);
  ASSERT_TRUE(called);
  ASSERT_TRUE(got);
  Object* popup = eng.world().Instantiate(got->data);
  ASSERT_NE(popup, nullptr);
  EXPECT_NE(popup->Find("Close"), nullptr);
  eng.assets().Release(got);
  EXPECT_EQ(eng.assets().LoadedCount(), 0);
}

TEST(AssetLoader, MissingOrBrokenTemplateGivesNullWithAWarning) {
  EngineSettings s;
  s.assetDir = TemplateDir();
  Engine eng(s);
  int nulls = 0;
  for (const char* name : {"Nowhere", "Broken"}) eng.assets().LoadAsync(name, [&](AssetHandle h) { nulls += !h; });
  for (int i = 0; i < 3; ++i) eng.Step(1.0f / 60);
  EXPECT_EQ(nulls, 2);
  int warnings = 0;
  for (auto& e : eng.log().Entries()) warnings += e.level == LogLevel::Warning;
  EXPECT_GE(warnings, 2);
}
