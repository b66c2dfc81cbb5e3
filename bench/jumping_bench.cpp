// The cost of one frame of the jumping game while a child taps as fast as it can, ten taps a
// second, always on the side of the next step, so the tower scrolls on every jump: the game
// logic alone, and the same frame drawn offscreen at 540 x 960, whole or only what changed.
// Each benchmark is one run of ten seconds (600 frames), well inside the run's clock.
#include <benchmark/benchmark.h>

#include "minigames/jumping/game_controller.h"
#include "platform/scene/object.h"
#include "scene_run.h"

namespace {

constexpr int kFramesPerTap = 6;  // ten taps a second
constexpr int kFrames = 600;

struct JumpRun : SceneRun {
  Jumping::GameController* controller = nullptr;
  int frame = 0;

  JumpRun() : SceneRun("GameJumping", 180) {  // the scene's own loading screen is gone by 3 s
    if (engine::Object* o = game.engine().world().Find("GameController"))
      controller = o->GetComponent<Jumping::GameController>();
  }
  void Step() {
    // A press on the next step's side, let go a frame later, as a finger does.
    const int phase = frame++ % kFramesPerTap;
    if (controller && phase < 2) {
      const float x = controller->NextSide() == Jumping::Item::Side::Left ? 270.0f : 810.0f;
      game.engine().input().Queue(phase == 0 ? engine::InputSystem::EventType::Press : engine::InputSystem::EventType::Release,
                                  {x, 700});
    }
    Frame();
  }
  void Report(benchmark::State& state) const {
    state.counters["score"] = controller ? controller->Score() : -1;
    if (controller && controller->CurrentState() != Jumping::GameController::State::Playing)
      state.SkipWithError("the run stopped before the frames were measured");
  }
};

void BM_JumpingFrameTapping(benchmark::State& state) {
  JumpRun run;
  for (auto _ : state) run.Step();
  run.Report(state);
  state.SetLabel("jumping, ten taps a second");
}
BENCHMARK(BM_JumpingFrameTapping)->Unit(benchmark::kMicrosecond)->Iterations(kFrames);

void BM_JumpingFrameTappingDrawn(benchmark::State& state) {
  JumpRun run;
  TimeDrawnFrames(state, run, false);
  run.Report(state);
  state.SetLabel("jumping, ten taps a second, 540x960 software");
}
BENCHMARK(BM_JumpingFrameTappingDrawn)->Unit(benchmark::kMillisecond)->Iterations(kFrames);

void BM_JumpingFrameTappingDrawnChanges(benchmark::State& state) {
  JumpRun run;
  TimeDrawnFrames(state, run, true);
  run.Report(state);
  state.SetLabel("jumping, ten taps a second, 540x960 software, changes only");
}
BENCHMARK(BM_JumpingFrameTappingDrawnChanges)->Unit(benchmark::kMillisecond)->Iterations(kFrames);

}  // namespace

BENCHMARK_MAIN();
