// The cost of one frame of the home with the cat walking back and forth across the living
// room: the game logic alone, and the same frame drawn offscreen at 540 x 960.
#include <benchmark/benchmark.h>

#include "home/character/character.h"
#include "home/home_manager.h"
#include "scene_run.h"

namespace {

struct HomeRun : SceneRun {
  int frame = 0;

  HomeRun() : SceneRun("Home", 180) {}  // the home's own loading screen is gone by 3 s
  void Step() {
    // A new target every two seconds keeps the cat walking.
    if (frame++ % 120 == 0)
      if (Home::HomeManager* home = Home::HomeManager::Instance)
        if (Home::Character* cat = home->Character()) cat->WalkingToTarget({frame % 240 == 1 ? 3.0f : -3.0f, -6.0f, 0});
    Frame();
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
  TimeDrawnFrames(state, run, false);
  state.SetLabel("home, living room, cat walking, 540x960 software");
}
BENCHMARK(BM_HomeFrameCatWalkingDrawn)->Unit(benchmark::kMillisecond);

void BM_HomeFrameCatWalkingDrawnChanges(benchmark::State& state) {
  HomeRun run;
  TimeDrawnFrames(state, run, true);
  state.SetLabel("home, living room, cat walking, 540x960 software, changes only");
}
BENCHMARK(BM_HomeFrameCatWalkingDrawnChanges)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
