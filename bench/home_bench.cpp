// The cost of one frame of the home with the cat walking back and forth across the living
// room: the game logic alone, and the same frame drawn offscreen at 540 x 960.
#include <benchmark/benchmark.h>

#include "app/game.h"
#include "home/character/character.h"
#include "home/home_manager.h"
#include "platform/base/clock.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/render/renderer.h"
#include "platform/services/ads/unanswered_consent.h"
#include "platform/store/memory_pref_store.h"

namespace {

constexpr float kFrame = 1.0f / 60;

struct HomeRun {
  engine::FakeClock clock{engine::DateTime::ToTicks(2026, 3, 1, 8)};
  engine::MemoryPrefStore store;
  // As --scene Home runs: consent is never asked, so no ad starts over the home.
  engine::UnansweredConsent consent;
  app::Game game{engine::EngineSettings{}, Services()};
  int frame = 0;

  engine::EngineServices Services() {
    engine::EngineServices s{&clock, &store};
    s.consent = &consent;
    return s;
  }

  HomeRun() {
    // Past the tutorial, so the home opens as a returning player sees it.
    store.SetInt(std::string(PURR_APP_ID) + "Tutorial", 0);
    store.Save();
    game.Boot("Home");
    for (int i = 0; i < 180; ++i) Step();  // the home's own loading screen is gone by 3 s
  }
  void Step() {
    // A new target every two seconds keeps the cat walking.
    if (frame++ % 120 == 0)
      if (Home::HomeManager* home = Home::HomeManager::Instance)
        if (Home::Character* cat = home->Character()) cat->WalkingToTarget({frame % 240 == 1 ? 3.0f : -3.0f, -6.0f, 0});
    clock.AdvanceSeconds(kFrame);
    game.engine().Step(kFrame);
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
