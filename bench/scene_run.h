#pragma once
// One scene of the game for a benchmark, as `--scene NAME` runs it for a returning player: past
// the tutorial, consent never asked (so no ad starts over it), on a fake clock moved with each
// frame of exactly 1/60 s.
#include <string>

#include <benchmark/benchmark.h>

#include "app/game.h"
#include "platform/base/clock.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/render/renderer.h"
#include "platform/services/ads/unanswered_consent.h"
#include "platform/store/memory_pref_store.h"

struct SceneRun {
  static constexpr float kFrame = 1.0f / 60;

  engine::FakeClock clock{engine::DateTime::ToTicks(2026, 3, 1, 8)};
  engine::MemoryPrefStore store;
  engine::UnansweredConsent consent;
  app::Game game{engine::EngineSettings{}, Services()};

  // Boots `scene` and runs `frames` frames, so its own loading screen is gone.
  SceneRun(const std::string& scene, int frames) {
    store.SetInt(std::string(PURR_APP_ID) + "Tutorial", 0);
    store.Save();
    game.Boot(scene);
    for (int i = 0; i < frames; ++i) Frame();
  }
  void Frame() {
    clock.AdvanceSeconds(kFrame);
    game.engine().Step(kFrame);
  }

 private:
  engine::EngineServices Services() {
    engine::EngineServices s{&clock, &store};
    s.consent = &consent;
    return s;
  }
};

// Times `run.Step()` drawn offscreen: whole each frame, or (`changes`) as the window draws it,
// the surface keeping the last frame and only what changed drawn again.
template <class Run>
void TimeDrawnFrames(benchmark::State& state, Run& run, bool changes) {
  engine::OffscreenRenderer offscreen;
  offscreen.Render(run.game.engine());  // fills the caches
  const int before = offscreen.renderer()->svgs().RasterCount();
  for (auto _ : state) {
    run.Step();
    if (changes) offscreen.RenderChanges(run.game.engine());
    else offscreen.Render(run.game.engine());
  }
  // Pictures drawn at a size not seen before are rasterised again: part of the frame's cost.
  if (changes)
    state.counters["rasters"] =
        benchmark::Counter(offscreen.renderer()->svgs().RasterCount() - before, benchmark::Counter::kAvgIterations);
}
