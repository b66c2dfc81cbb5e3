/*
 * Runs the asset loader through a real Engine against files written to a temporary directory. The
 * tests point EngineSettings::assetDir at that directory before the Engine is built from the
 * settings. Templates are asked for by name and answered through a callback while the engine is
 * stepped, whereas a picture's size comes straight back from the call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/engine.h"

using namespace engine;

namespace {
// The process id in the name keeps test processes that run side by side out of one another's
// files. The streams are temporaries, so both files are closed by the end of their own statements,
// before an engine looks for them.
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
  // The lambda writes to locals by reference, so called and got have to outlive the steps that
  // deliver the answer.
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
  // !h adds 1 for an empty handle. Nowhere has no file and Broken has one that does not parse, and
  // both requests must still be answered, or nulls stays below 2.
  for (const char* name : {"Nowhere", "Broken"}) eng.assets().LoadAsync(name, [&](AssetHandle h) { nulls += !h; });
  for (int i = 0; i < 3; ++i) eng.Step(1.0f / 60);
  EXPECT_EQ(nulls, 2);
  int warnings = 0;
  for (auto& e : eng.log().Entries()) warnings += e.level == LogLevel::Warning;
  EXPECT_GE(warnings, 2);
}

// A picture's size is read once: a file changed or removed afterwards does not change the
// answer (pictures are assets shipped with the game), and a missing one answers nothing.
TEST(AssetLoader, PictureSizeIsReadOncePerFile) {
  EngineSettings s;
  s.assetDir = TemplateDir();
  std::filesystem::path pic = std::filesystem::path(s.assetDir) / "pic.svg";
  std::ofstream(pic) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80"></svg>)";
  Engine eng(s);
  auto first = eng.assets().PictureSize("pic.svg");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->x, 120);
  EXPECT_EQ(first->y, 80);
  std::filesystem::remove(pic);
  auto again = eng.assets().PictureSize("pic.svg");
  ASSERT_TRUE(again) << "answered from what was read";
  EXPECT_EQ(again->x, 120);
  EXPECT_FALSE(eng.assets().PictureSize("missing.svg"));
}
