/*
 * Checks how the boot fits the game to its screen and what it loads: the tallness ratio, the
 * canvas size, hit shapes on tall screens, the tutorial screen and the handover from the loading
 * scene to the home scene. Boot puts a loading manager, an asset loader and a GameConfig into one
 * engine. A test lets a first frame pass before it calls CallEventLoadData(), then runs on while
 * templates load. GameConfig::IsFirst is static and outlives each engine, so tests that raise it
 * lower it again.
 */
#include <gtest/gtest.h>

#include "framework/collision/shapes.h"
#include "framework/config/canvas_config.h"
#include "framework/config/game_config.h"
#include "framework/framework_components.h"
#include "framework/loading/asset_object_loader.h"
#include "loading_fixture.h"

TEST(GameConfig, TheTallnessRatioComparesTheScreenWithTheLayout) {
  using S = GameConfig::ScreenType;
  EXPECT_FLOAT_EQ(GameConfig::GetRatio(S::Vertical, {1080, 2340}), 2340.0f / 1920.0f);
  // The same ratio as a plain number, 2340 / 1920 = 1.21875, which the hit shape test at the end
  // of the file divides by.
  EXPECT_FLOAT_EQ(GameConfig::GetRatio(S::Vertical, {1080, 2340}), 1.21875f);
  EXPECT_FLOAT_EQ(GameConfig::GetRatio(S::Vertical, {1080, 1920}), 1.0f);
  EXPECT_FLOAT_EQ(GameConfig::GetRatio(S::Horizontal, {1920, 1080}), 1.0f);
  EXPECT_FLOAT_EQ(GameConfig::GetRatio(S::Vertical, {0, 0}), 1.0f);  // no screen: no stretching
}

TEST(CanvasConfig, ASmallScreenScalesToTheTargetAndALargeOneIsPixelForPixel) {
  using S = CanvasConfig::ScreenType;
  engine::Vec2 target{1080, 1920};
  // 720x1280 is smaller than the target, so the target itself is the reference and the layout is
  // scaled down to the screen.
  auto r = CanvasConfig::ReferenceFor(S::Vertical, target, {720, 1280});
  EXPECT_FLOAT_EQ(r.x, 1080);
  EXPECT_FLOAT_EQ(r.y, 1920);
  // 1440x2560 is larger than the target, so the screen's own size is the reference and one unit is
  // one pixel.
  r = CanvasConfig::ReferenceFor(S::Vertical, target, {1440, 2560});
  EXPECT_FLOAT_EQ(r.x, 1440);
  EXPECT_FLOAT_EQ(r.y, 2560);
  // The target is still given upright; for a horizontal screen its sides are swapped, so 1080x1920
  // becomes 1920x1080.
  r = CanvasConfig::ReferenceFor(S::Horizontal, target, {1280, 720});
  EXPECT_FLOAT_EQ(r.x, 1920);
  EXPECT_FLOAT_EQ(r.y, 1080);
}

namespace {
// A mark of 0 stands for a finished tutorial and 1 for an unfinished one; a negative mark leaves
// the store without the key. The pointers lead into the fixture's world, so they are good only as
// long as the Boot lives.
struct Boot {
  explicit Boot(int tutorialMark) {
    if (tutorialMark >= 0) f.eng.obscuredStore().SetInt(f.eng.settings().appId + "Tutorial", tutorialMark);
    auto& w = f.eng.world();
    manager = &f.Make();
    // The boot loads the game's plugins and home scenes by name.
    manager->sceneNames = {manager->sceneNames[0], "Plugins", "Home"};
    w.CreateObject("Loader").AddComponent<AssetObjectLoader>();
    // Names a template that does not exist, so an attempt to load the tutorial screen shows up in
    // the log as "Asset Null".
    config = &w.CreateObject("Config").AddComponent<GameConfig>([](GameConfig& c) { c.tutorial = "NoSuchTutorial"; });
  }
  LoadingFixture f;
  LoadingManager* manager = nullptr;
  GameConfig* config = nullptr;
};
}  // namespace

TEST(GameConfig, TheBootLoadsTheTutorialScreenOnlyWhileTheTutorialIsUnfinished) {
  // Left set by an earlier game in this process (a restart): a new boot has its own chance.
  GameConfig::IsFirst = true;
  {
    Boot finished(0);
    finished.f.Frame();
    finished.manager->CallEventLoadData();
    finished.f.RunFor(0.2);
    EXPECT_FALSE(GameConfig::IsFirst);
    // Without this line in the log, no load of the tutorial screen was even tried.
    EXPECT_FALSE(finished.f.Logged("Asset Null"));
  }
  for (int mark : {1, -1}) {  // the mark set, or a store that has none yet
    Boot fresh(mark);
    fresh.f.Frame();
    fresh.manager->CallEventLoadData();
    fresh.f.RunFor(0.2);
    EXPECT_TRUE(GameConfig::IsFirst) << mark;
    // A template that is not there yet is logged and changes nothing else.
    EXPECT_TRUE(fresh.f.Logged("Asset Null NoSuchTutorial")) << mark;
    // Lowered before the next mark, so that a true flag in the second round can only come from
    // that round's own boot.
    GameConfig::IsFirst = false;
  }
}

TEST(GameConfig, TheTutorialScreenKeepsItsTemplateLoadedUntilItIsDestroyed) {
  GameConfig::IsFirst = false;
  LoadingFixture f;
  RegisterFrameworkComponents(f.eng.registry());
  LoadingManager& m = f.Make();
  auto& w = f.eng.world();
  w.CreateObject("Loader").AddComponent<AssetObjectLoader>();
  w.CreateObject("Config").AddComponent<GameConfig>();  // the template "Tutorial"
  f.Frame();
  m.CallEventLoadData();
  f.RunFor(0.1);
  engine::Object* screen = w.Find("TutorialScreen");
  ASSERT_TRUE(screen);
  EXPECT_TRUE(GameConfig::IsFirst);
  // The one loaded asset is the screen's template. It has to stay loaded while the screen lives,
  // and its count drops to 0 only once the screen is gone.
  EXPECT_EQ(f.eng.assets().LoadedCount(), 1);
  w.Destroy(*screen);
  f.Frame();
  EXPECT_EQ(f.eng.assets().LoadedCount(), 0);
  GameConfig::IsFirst = false;
}

TEST(GameConfig, StartedInTheLoadingSceneItBootsWithTheDoubleLoad) {
  Boot b(0);
  b.f.Frame();
  EXPECT_TRUE(b.manager->IsShown());
  EXPECT_TRUE(b.f.Logged("Screen Size -- 1080x1920 -- 1"));
  EXPECT_EQ(engine::Time::targetFrameRate(), 60);
  // The waits are bounded, so a load that hangs fails the test. Home becomes the active scene
  // first, and the loading screen may go away after that.
  ASSERT_TRUE(b.f.RunUntil([&] { return b.f.eng.world().ActiveSceneName() == "Home"; }, 9));
  ASSERT_TRUE(b.f.RunUntil([&] { return !b.manager->IsShown(); }, 5));
}

TEST(AssetObjectLoader, ALoadedTemplateCompletesAndAMissingOneNever) {
  LoadingFixture f;
  auto& overlay = f.eng.world().CreateObject("Overlay");
  auto& loader = f.eng.world().CreateObject("Loader").AddComponent<AssetObjectLoader>(
      [&](AssetObjectLoader& l) { l.canvas = engine::Ref<engine::Object>(overlay); });
  f.Frame();
  // Nothing in the test hides the overlay; the loader has done it by the end of its first frame.
  EXPECT_FALSE(overlay.activeSelf());

  engine::AssetHandle got;
  bool overlayDuringLoad = false;
  loader.LoadFromFileWithLoading("Card", [&](engine::AssetHandle h) { got = h; });
  // Read before any frame runs, which shows that the overlay comes up within the call itself.
  overlayDuringLoad = overlay.activeSelf();
  int missingCalls = 0;
  // A template that is missing leaves only a line in the log and its callback never runs, so a
  // caller must not wait for it.
  loader.LoadFromFile("Nothing", [&](engine::AssetHandle) { ++missingCalls; });
  f.RunFor(0.1);
  EXPECT_TRUE(overlayDuringLoad);
  EXPECT_FALSE(overlay.activeSelf());
  ASSERT_TRUE(got);
  EXPECT_EQ(got->name, "Card");
  EXPECT_TRUE(f.Logged("Complete load Card"));
  EXPECT_EQ(missingCalls, 0);
  EXPECT_TRUE(f.Logged("Asset Null Nothing"));
}

TEST(GameConfig, HitShapesShrinkByTheTallnessAtTheDataStepAfterTheirFirstFrame) {
  Boot b(0);
  b.f.eng.camera().screenSize = {1080, 2340};
  auto& box = b.f.eng.world().CreateObject("Box").AddComponent<BoxColliderGraphic>(
      [](BoxColliderGraphic& s) { s.size = {1, 2}; });
  b.f.Frame();
  EXPECT_FLOAT_EQ(box.size.y, 2) << "the ratio is applied at the data step, not before";
  b.manager->CallEventLoadData();
  // 2 / 1.21875 is about 1.641. Dividing a second time would give about 1.347, which the repeated
  // call below rules out.
  EXPECT_FLOAT_EQ(box.size.y, 2 / 1.21875f);
  box.ApplyTallScreen(1.21875f);  // asked again: still only once
  EXPECT_FLOAT_EQ(box.size.y, 2 / 1.21875f);
}
