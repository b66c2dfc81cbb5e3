#pragma once
// The hospital scene in a test (see game_scene_fixture.h): the hall shown from its first frame,
// with helpers that open the dentist's room, take up its tools and bring their working ends onto
// the patient's points, as a finger would.
#include <string>

#include "core/game_state.h"
#include "core/root_manager.h"
#include "game_scene_fixture.h"
#include "hospital/dentist_room.h"
#include "hospital/hall_cat.h"
#include "hospital/hospital_components.h"
#include "hospital/hospital_controller.h"
#include "hospital/patient.h"
#include "hospital/virus_controller.h"
#include "platform/scene/object.h"

struct HospitalScene : GameScene {
  Hospital::HospitalController* hospital = nullptr;
  Hospital::DentistRoom* room = nullptr;
  Hospital::Character* cat = nullptr;

  HospitalScene() : GameScene("Hospital", RegisterHospitalComponents) { Found(); }

  // The scene opened again, as a new visit (the run's flags as they stand).
  void Reload() {
    // Through an empty scene, so the old scene's controller is gone before the new one starts.
    EXPECT_TRUE(eng.world().LoadScene("AnalyticsCheck"));
    Step();
    EXPECT_TRUE(eng.world().LoadScene("Hospital"));
    Step();
    Step();
    Found();
  }
  void Found() {
    hospital = Hospital::HospitalController::Instance;
    room = hospital ? hospital->DentistRoom() : nullptr;
    cat = hospital ? hospital->HallCat() : nullptr;
  }

  // Every reward video watched to its end at once, as the developer switch has it.
  void VideosPay() {
    RootManager& root = eng.world().CreateObject("Root").AddComponent<RootManager>();
    root.isTestVideoReward = true;
  }

  void OpenDentist() {
    hospital->ButtonJoinRoom(Hospital::RoomType::DentistRoom);
    Step();
    Step();
  }
  Hospital::DentistPatientCharacter& Patient() { return *room->character.Get(); }
  int Gems() const { return GameState::Current().Wallet().Balance(LockedType::Gem); }
  int Coins() const { return GameState::Current().Wallet().Balance(LockedType::Coin); }

  engine::Vec2 At(const engine::Object& o) const { return o.transform().Position().xy(); }
  engine::Object& Obj(const std::string& path) {
    engine::Object* o = Find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  engine::Object& ToolObject(const std::string& name) { return Obj("Canvas/Dentist/Tray/" + name); }

  // Presses the tool where it lies, so it is in hand.
  void Take(engine::Object& tool) { Press(At(tool)); }
  // Moves the held tool so that its point `end` (a child) comes to `target`, then lets a frame by.
  void Bring(engine::Object& tool, engine::Object& end, engine::Vec2 target) {
    Move(target - (At(end) - At(tool)));
  }
  // Scrubs: the pointer moves a little every frame for `seconds`, around `finger`.
  void Scrub(engine::Vec2 finger, float seconds) {
    for (int i = 0, n = int(seconds / kFrame + 0.5f); i < n; ++i) Move(finger + engine::Vec2{i % 2 ? 0.04f : -0.04f, 0});
  }
  // Holds the pointer where it is for `seconds`.
  void Hold(float seconds) { Run(seconds); }

  // Plays the first stage out: every food bit pulled and every spot brushed, the x-ray then arriving.
  void CleanAll();
  // The x-ray held still over the bad tooth until the scan finds it, then let go.
  void FindTheBadTooth();
  // On to the stage `stage`, played the quick way (the room's own reports), with nothing in hand.
  void PlayTo(Hospital::DentistRoom::GameStage stage);
};
