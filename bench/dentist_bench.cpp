// The cost of one frame of the dentist's game at its busiest: the gun spraying the germs on the
// zoomed tooth (six germs animating, the spray's shape against theirs, the loop sound), and the
// drill wearing the broken pieces away with its dust and bursts. The game logic alone, and the
// same frames drawn offscreen at 540 x 960, to set beside the home's (bench_home_bench).
#include <benchmark/benchmark.h>

#include "app/game.h"
#include "hospital/break_teeth.h"
#include "hospital/dentist_room.h"
#include "hospital/hospital_controller.h"
#include "hospital/patient.h"
#include "hospital/virus.h"
#include "hospital/virus_controller.h"
#include "platform/base/clock.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/render/renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/skeleton/skeleton_graphic.h"
#include "platform/services/ads/unanswered_consent.h"
#include "platform/store/memory_pref_store.h"

namespace {

constexpr float kFrame = 1.0f / 60;
using Stage = Hospital::DentistRoom::GameStage;
using Tool = Hospital::DentistRoom::ToolState;

struct DentistRun {
  engine::FakeClock clock{engine::DateTime::ToTicks(2026, 3, 1, 8)};
  engine::MemoryPrefStore store;
  // As --scene Hospital runs: consent is never asked, so no ad starts over the game.
  engine::UnansweredConsent consent;
  app::Game game{engine::EngineSettings{}, Services()};
  Hospital::DentistRoom* room = nullptr;
  int frame = 0;

  engine::EngineServices Services() {
    engine::EngineServices s{&clock, &store};
    s.consent = &consent;
    return s;
  }

  explicit DentistRun(Stage stage) {
    store.SetInt(std::string(PURR_APP_ID) + "Tutorial", 0);
    store.Save();
    game.Boot("Hospital");
    Run(3);
    Hospital::HospitalController::Instance->ButtonJoinRoom(Hospital::RoomType::DentistRoom);
    Run(0.5f);
    room = Hospital::HospitalController::Instance->DentistRoom();
    PlayTo(stage);
  }
  void Step() {
    clock.AdvanceSeconds(kFrame);
    game.engine().Step(kFrame);
  }
  void Run(float seconds) {
    for (int i = 0, n = int(seconds / kFrame); i < n; ++i) Step();
  }
  engine::Vec2 Screen(engine::Vec2 world) { return game.engine().camera().WorldToScreenPoint({world.x, world.y, 0}); }
  void Pointer(engine::InputSystem::EventType type, engine::Vec2 world) {
    game.engine().input().Queue(type, Screen(world));
    Step();
  }
  engine::Vec2 At(const engine::Object& o) const { return o.transform().Position().xy(); }
  engine::Object& Tray(const char* path) { return *game.engine().world().Find(std::string("Canvas/Dentist/Tray/") + path); }
  // Takes the tool up and holds it so that its point `end` is on `target`.
  void Hold(engine::Object& tool, engine::Object& end, engine::Vec2 target) {
    Pointer(engine::InputSystem::EventType::Press, At(tool));
    Pointer(engine::InputSystem::EventType::Move, target - (At(end) - At(tool)));
  }
  void Release() { Pointer(engine::InputSystem::EventType::Release, {0, -8}); }

  // The first stages played out the quick way: the progress the mouth and the germs report.
  void PlayTo(Stage stage) {
    if (stage <= Stage::TweezerAndBrush) return;
    engine::Object& tweezer = Tray("Page0/Tweezer");
    Hold(tweezer, tweezer, At(tweezer));
    room->UpdateSlider(12);
    Release();
    engine::Object& brush = Tray("Page0/Brush");
    Hold(brush, brush, At(brush));
    room->UpdateSlider(13);
    Release();
    Run(2.2f);
    engine::Object& xray = room->xRay->gameObject();
    Hold(xray, *room->viewPosition.Get(), At(*room->hurtTeeth.Get()));
    Run(2.1f);
    Release();
    Run(5);
    if (stage <= Stage::Gun) return;
    engine::Object& gun = Tray("Page2/Gun");
    Hold(gun, gun, At(gun));
    room->UpdateSlider(10);
    Release();
    Run(3.5f);
  }
};

// The gun held on the germs: a new germ under the spray every second, the wave started again
// when the tooth is clear.
struct GunFrames : DentistRun {
  GunFrames() : DentistRun(Stage::Gun) {
    engine::Object& gun = Tray("Page2/Gun");
    Hold(gun, *room->gunTarget.Get(), At(*room->hurtTeethZoom.Get()));
  }
  void Next() {
    Hospital::VirusController& germs = *room->virusController.Get();
    if (frame++ % 60 == 0) {
      if (germs.Alive() == 0 && germs.GetRemainVirus() == 0) germs.Init();
      for (const auto& g : germs.listVirus)
        if (g->gameObject().activeSelf() && !g->isDeath) {
          engine::Object& gun = Tray("Page2/Gun");
          game.engine().input().Queue(engine::InputSystem::EventType::Move,
                                      Screen(At(g->gameObject()) - (At(*room->gunTarget.Get()) - At(gun))));
          break;
        }
    }
    Step();
  }
};

// The drill held on a broken piece: it bursts every four seconds and the pieces come back.
struct DrillFrames : DentistRun {
  DrillFrames() : DentistRun(Stage::Drill) {
    engine::Object& drill = Tray("Page3/Drill");
    Hold(drill, *drill.Child(1), At(room->character->breakTeethList[0]->gameObject()));
  }
  void Next() {
    if (frame++ % 60 == 0) {
      Hospital::DentistPatientCharacter& p = *room->character.Get();
      if (!p.breakTeethList[0]->gameObject().activeSelf()) {
        room->teethComplete = 0;
        p.OpenDrillMode();
      }
    }
    Step();
  }
};

template <class Frames>
void Logic(benchmark::State& state, const char* label) {
  Frames run;
  for (auto _ : state) run.Next();
  state.SetLabel(label);
}

template <class Frames>
void Drawn(benchmark::State& state, const char* label) {
  Frames run;
  engine::OffscreenRenderer offscreen;
  offscreen.Render(run.game.engine());
  for (auto _ : state) {
    run.Next();
    offscreen.Render(run.game.engine());
  }
  state.SetLabel(label);
}

template <class Frames>
void DrawnChanges(benchmark::State& state, const char* label) {
  Frames run;
  engine::OffscreenRenderer offscreen;
  offscreen.Render(run.game.engine());
  int before = offscreen.renderer()->svgs().RasterCount();
  for (auto _ : state) {
    run.Next();
    offscreen.RenderChanges(run.game.engine());
  }
  state.counters["rasters"] = benchmark::Counter(offscreen.renderer()->svgs().RasterCount() - before, benchmark::Counter::kAvgIterations);
  state.SetLabel(label);
}

void BM_DentistGun(benchmark::State& s) { Logic<GunFrames>(s, "dentist, germs and spray"); }
void BM_DentistGunDrawn(benchmark::State& s) { Drawn<GunFrames>(s, "dentist, germs and spray, 540x960 software"); }
void BM_DentistGunDrawnChanges(benchmark::State& s) {
  DrawnChanges<GunFrames>(s, "dentist, germs and spray, 540x960 software, changes only");
}
void BM_DentistDrill(benchmark::State& s) { Logic<DrillFrames>(s, "dentist, drill and bursts"); }
void BM_DentistDrillDrawn(benchmark::State& s) { Drawn<DrillFrames>(s, "dentist, drill and bursts, 540x960 software"); }
void BM_DentistDrillDrawnChanges(benchmark::State& s) {
  DrawnChanges<DrillFrames>(s, "dentist, drill and bursts, 540x960 software, changes only");
}
BENCHMARK(BM_DentistGun)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DentistGunDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DentistGunDrawnChanges)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DentistDrill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DentistDrillDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DentistDrillDrawnChanges)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
