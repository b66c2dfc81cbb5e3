/*
 * Runs the skeletal widgets against a small "spark" skeleton from the fixtures folder and reads
 * back the animation on track 0. Time moves only through RunFor, so each wait is chosen to land
 * inside or after an animation.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/skeletal_widgets.h"
#include "platform/engine/engine.h"
#include "platform/scene/skeleton/skeleton_graphic.h"

namespace {

engine::EngineSettings Fixtures() {
  engine::EngineSettings s;
  // Built from this source file's own path, so the working directory doesn't matter when that path
  // is absolute.
  s.assetDir = (std::filesystem::path(__FILE__).parent_path() / "fixtures").string();
  return s;
}

void RunFor(engine::Engine& eng, float seconds) {
  for (int i = 0, n = int(seconds * 60 + 0.5f); i < n; ++i) eng.Step(1.0f / 60);
}

// Hidden until a test shows it.
engine::Object& Spark(engine::Engine& eng) {
  engine::Object& o = eng.world().CreateObject("Spark");
  o.SetActive(false);
  o.AddComponent<engine::SkeletonGraphic>([](engine::SkeletonGraphic& g) { g.player.skeletonName = "spark"; });
  return o;
}

std::string Playing(engine::Object& o) {
  // Track 0 can be empty; that gives an empty string instead of a null access.
  auto entry = SkeletonStateOf(o)->GetCurrent(0);
  return entry ? std::string(entry->Name()) : "";
}

}  // namespace

TEST(SkeletalFx, PlaysOnceEachTimeItIsShownThenHides) {
  engine::Engine eng(Fixtures());
  engine::Object& o = Spark(eng);
  o.AddComponent<SkeletalFx>().anim = "burst";
  // Each round looks at 0.1, 0.4 and 0.7 s after showing. The second round proves that showing the
  // object again replays the animation.
  for (int shown = 0; shown < 2; ++shown) {
    o.SetActive(true);
    RunFor(eng, 0.1f);
    EXPECT_EQ(Playing(o), "burst");
    RunFor(eng, 0.3f);
    EXPECT_TRUE(o.activeSelf()) << "still playing";
    RunFor(eng, 0.3f);
    EXPECT_FALSE(o.activeSelf()) << "hidden once the animation completed";
  }
}

TEST(SkeletalUi, PlaysStartThenLoopsIdle) {
  engine::Engine eng(Fixtures());
  engine::Object& o = Spark(eng);
  o.AddComponent<SkeletalUi>([](SkeletalUi& ui) {
    ui.start = "appear";
    ui.idle = "float";
  });
  o.SetActive(true);
  RunFor(eng, 0.1f);
  EXPECT_EQ(Playing(o), "appear");
  // By 0.5 s in total the start animation has ended and the looping one has taken its place.
  RunFor(eng, 0.4f);
  EXPECT_EQ(Playing(o), "float");
  EXPECT_TRUE(SkeletonStateOf(o)->GetCurrent(0)->loop);
}

TEST(SkeletalFx, WithoutASkeletonItStillHides) {
  engine::Engine eng(Fixtures());
  engine::Object& o = eng.world().CreateObject("Bare");
  o.AddComponent<SkeletalFx>([](SkeletalFx& fx) { fx.anim = "burst"; });
  RunFor(eng, 0.1f);
  EXPECT_FALSE(o.activeSelf());
}
