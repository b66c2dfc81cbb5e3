// The cost of one frame of the dentist's game at its busiest: the gun spraying the germs on the
// zoomed tooth (six germs animating, the spray's shape against theirs, the loop sound), and the
// drill wearing the broken pieces away with its dust and bursts. The game logic alone, and the
// same frames drawn offscreen at 540 x 960, whole and as the window draws it, to set beside the
// home's (bench_home_bench).
#include <benchmark/benchmark.h>

#include "hospital/break_teeth.h"
#include "hospital/dentist_room.h"
#include "hospital/hospital_controller.h"
#include "hospital/patient.h"
#include "hospital/virus.h"
#include "hospital/virus_controller.h"
#include "platform/scene/object.h"
#include "platform/scene/skeleton/skeleton_graphic.h"
#include "scene_run.h"

namespace {

using Stage = Hospital::DentistRoom::GameStage;

struct DentistRun : SceneRun {
  Hospital::DentistRoom* room = nullptr;
  int frame = 0;

  // By 3 s the hospital's loading screen is gone; the dentist's door, then the stages before.
  explicit DentistRun(Stage stage) : SceneRun("Hospital", 180) {
    Hospital::HospitalController::Instance->ButtonJoinRoom(Hospital::RoomType::DentistRoom);
    Run(0.5f);
    room = Hospital::HospitalController::Instance->DentistRoom();
    PlayTo(stage);
  }
  void Run(float seconds) {
    for (int i = 0, n = int(seconds / kFrame); i < n; ++i) Frame();
  }
  engine::Vec2 Screen(engine::Vec2 world) { return game.engine().camera().WorldToScreenPoint({world.x, world.y, 0}); }
  void Pointer(engine::InputSystem::EventType type, engine::Vec2 world) {
    game.engine().input().Queue(type, Screen(world));
    Frame();
  }
  static engine::Vec2 At(const engine::Object& o) { return o.transform().Position().xy(); }
  engine::Object& Tray(const char* path) { return *game.engine().world().Find(std::string("Canvas/Dentist/Tray/") + path); }
  // Takes the tool up and holds it so that its point `end` is on `target`.
  void Hold(engine::Object& tool, engine::Object& end, engine::Vec2 target) {
    Pointer(engine::InputSystem::EventType::Press, At(tool));
    Pointer(engine::InputSystem::EventType::Move, target - (At(end) - At(tool)));
  }
  void Release() { Pointer(engine::InputSystem::EventType::Release, {0, -8}); }
  // The progress of the tool `path` reported the quick way, as the mouth and the germs report it.
  void Finish(const char* path, float progress) {
    engine::Object& tool = Tray(path);
    Hold(tool, tool, At(tool));
    room->UpdateSlider(progress);
    Release();
  }
  void PlayTo(Stage stage) {
    Finish("Page0/Tweezer", 12);
    Finish("Page0/Brush", 13);
    Run(2.2f);
    engine::Object& xray = room->xRay->gameObject();
    Hold(xray, *room->viewPosition.Get(), At(*room->hurtTeeth.Get()));
    Run(2.1f);
    Release();
    Run(5);
    if (stage <= Stage::Gun) return;
    Finish("Page2/Gun", 10);
    Run(3.5f);
  }
};

// The gun held on the germs: the spray goes to a live germ every second, and the wave starts
// again when the tooth is clear.
struct GunFrames : DentistRun {
  GunFrames() : DentistRun(Stage::Gun) {
    engine::Object& gun = Tray("Page2/Gun");
    Hold(gun, *room->gunTarget.Get(), At(*room->hurtTeethZoom.Get()));
  }
  void Step() {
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
    Frame();
  }
};

// The drill held on a broken piece: it bursts every four seconds and comes back.
struct DrillFrames : DentistRun {
  DrillFrames() : DentistRun(Stage::Drill) {
    engine::Object& drill = Tray("Page3/Drill");
    Hold(drill, *drill.Child(1), At(room->character->breakTeethList[0]->gameObject()));
  }
  void Step() {
    if (frame++ % 10 == 0) {
      Hospital::DentistPatientCharacter& p = *room->character.Get();
      if (!p.breakTeethList[0]->gameObject().activeSelf()) {
        room->teethComplete = 0;
        p.OpenDrillMode();
      }
    }
    Frame();
  }
};

template <class Frames>
void Logic(benchmark::State& state, const char* label) {
  Frames run;
  for (auto _ : state) run.Step();
  state.SetLabel(label);
}

template <class Frames>
void Drawn(benchmark::State& state, const char* label) {
  Frames run;
  TimeDrawnFrames(state, run, state.range(0) != 0);
  state.SetLabel(std::string(label) + (state.range(0) ? ", 540x960 software, changes only" : ", 540x960 software"));
}

void BM_DentistGun(benchmark::State& s) { Logic<GunFrames>(s, "dentist, germs and spray"); }
void BM_DentistGunDrawn(benchmark::State& s) { Drawn<GunFrames>(s, "dentist, germs and spray"); }
void BM_DentistDrill(benchmark::State& s) { Logic<DrillFrames>(s, "dentist, drill and bursts"); }
void BM_DentistDrillDrawn(benchmark::State& s) { Drawn<DrillFrames>(s, "dentist, drill and bursts"); }
BENCHMARK(BM_DentistGun)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DentistGunDrawn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DentistDrill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DentistDrillDrawn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
