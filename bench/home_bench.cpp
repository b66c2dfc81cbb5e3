// The cost of one frame of the home with the cat walking back and forth across the living
// room: the game logic alone, and the same frame drawn offscreen at 540 x 960.
#include <benchmark/benchmark.h>

#include "home/character/character.h"
#include "home/home_manager.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/render/renderer.h"
#include "scene_run.h"

namespace {

struct HomeRun : SceneRun {
  int frame = 0;

  HomeRun() : SceneRun("Home") {}
  void Step() {
    // A new target every two seconds keeps the cat walking.
    if (frame++ % 120 == 0)
      if (Home::HomeManager* home = Home::HomeManager::Instance)
        if (Home::Character* cat = home->Character()) cat->WalkingToTarget({frame % 240 == 1 ? 3.0f : -3.0f, -6.0f, 0});
    Advance();
  }
};

void BM_HomeFrameCatWalking(benchmark::State& state) {
  HomeRun run;
  for (auto _ : state) run.Step();
  state.SetLabel("home, living room, cat walking");
}
BENCHMARK(BM_HomeFrameCatWalking)->Unit(benchmark::kMicrosecond);

void BM_HomeFrameCatWalkingDrawn(benchmark::State& state) {
  HomeRun run;
  engine::OffscreenRenderer offscreen;
  offscreen.Render(run.game.engine());  // fills the caches
  for (auto _ : state) {
    run.Step();
    offscreen.Render(run.game.engine());
  }
  state.SetLabel("home, living room, cat walking, 540x960 software");
}
BENCHMARK(BM_HomeFrameCatWalkingDrawn)->Unit(benchmark::kMillisecond);

// As the window draws it: the surface keeps the last frame and only what changed is drawn again.
void BM_HomeFrameCatWalkingDrawnChanges(benchmark::State& state) {
  HomeRun run;
  engine::OffscreenRenderer offscreen;
  offscreen.Render(run.game.engine());
  int before = offscreen.renderer()->svgs().RasterCount();
  for (auto _ : state) {
    run.Step();
    offscreen.RenderChanges(run.game.engine());
  }
  // Pictures drawn at a size not seen before are rasterised again: part of the frame's cost.
  state.counters["rasters"] = benchmark::Counter(offscreen.renderer()->svgs().RasterCount() - before, benchmark::Counter::kAvgIterations);
  state.SetLabel("home, living room, cat walking, 540x960 software, changes only");
}
BENCHMARK(BM_HomeFrameCatWalkingDrawnChanges)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
