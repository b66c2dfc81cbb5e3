// The cost of one frame of the town map: left alone (the clouds and the balloon drifting, the
// houses still), and with every house hopping to its clip again every 1.5 s (as after each
// visit to a panel); the game logic alone, and the frame drawn offscreen at 540 x 960, whole
// and as the window draws it.
#include <benchmark/benchmark.h>

#include "scene_run.h"
#include "world/world_controller.h"

namespace {

struct TownRun : SceneRun {
  bool hopping = false;
  int frame = 0;

  // By 4 s the loading screen is gone and the houses' first hop is done.
  explicit TownRun(bool hop) : SceneRun("World", 240), hopping(hop) {}
  void Step() {
    if (hopping && frame++ % 90 == 0)
      if (WorldController* town = WorldController::Instance) town->PlayAnim();
    Frame();
  }
};

void BM_TownFrame(benchmark::State& state) {
  TownRun run(state.range(0) != 0);
  for (auto _ : state) run.Step();
  state.SetLabel(state.range(0) ? "town, houses hopping" : "town left alone");
}
BENCHMARK(BM_TownFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_TownFrameDrawn(benchmark::State& state) {
  TownRun run(state.range(0) != 0);
  TimeDrawnFrames(state, run, false);
  state.SetLabel(state.range(0) ? "town, houses hopping, 540x960 software" : "town left alone, 540x960 software");
}
BENCHMARK(BM_TownFrameDrawn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TownFrameDrawnChanges(benchmark::State& state) {
  TownRun run(state.range(0) != 0);
  TimeDrawnFrames(state, run, true);
  state.SetLabel(state.range(0) ? "town, houses hopping, changes only" : "town left alone, changes only");
}
BENCHMARK(BM_TownFrameDrawnChanges)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
