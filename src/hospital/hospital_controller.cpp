/*
 * Runs a visit from loading to leaving. LoadData shows the hall and EndLoading starts the timer
 * and the music, in that order, called by the loading manager or by Start when there is none.
 * After that ChangeRoom swaps the active room and keeps _currentRoom and _roomType in step, while
 * Update pays out the feeling bonus. Once _leaving is set, the button handlers do nothing.
 */
#include "hospital/hospital_controller.h"

#include <string>

#include "core/game_manager.h"
#include "core/game_state.h"
#include "core/game_utils.h"
#include "framework/audio/audio_manager.h"
#include "framework/loading/loading_manager.h"
#include "hospital/dentist_room.h"
#include "hospital/hall_cat.h"
#include "hospital/hospital_ads.h"
#include "platform/base/log.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "shared/hub_scene.h"

namespace Hospital {

void HospitalController::Fields(engine::FieldVisitor& v) {
  v.Field("dentistRoom", dentistRoom);
  v.Field("hallRoom", hallRoom);
  v.Field("hallCat", hallCat);
}

Hospital::DentistRoom* HospitalController::DentistRoom() const { return dentistRoom.Get(); }
Hospital::Character* HospitalController::HallCat() const { return hallCat.Get(); }

void HospitalController::Awake() {
  engine::Ref<HospitalController> self(this);
  if (LoadingManager* loading = LoadingManager::Instance()) {
    loading->AddCallBackLoadData(engine::WhileAlive(self, [](HospitalController& h) { h.LoadData(); }));
    loading->AddCallBackEndLoading(engine::WhileAlive(self, [](HospitalController& h) { h.EndLoading(); }));
    // Tells Start that the loading manager will make both calls; without it they would run twice.
    _loadingRegistered = true;
  }
}

void HospitalController::Start() {
  if (Character* cat = hallCat.Get()) cat->SetSurroundings(*this, *this);
  // Without a loading manager (a bare fixture) the hospital starts at once.
  if (_loadingRegistered) return;
  LoadData();
  EndLoading();
}

void HospitalController::LoadData() {
  // The hall first, with no advert.
  _roomType = RoomType::HallRoom;
  if (engine::Object* room = RoomObject(RoomType::DentistRoom)) room->SetActive(false);
  // ChangeRoom hides whatever _currentRoom holds, so it must name the hall before the first
  // change.
  _currentRoom = RoomObject(RoomType::HallRoom);
  if (engine::Object* hall = _currentRoom.Get()) hall->SetActive(true);
}

void HospitalController::EndLoading() {
  // The timer is 0 until here and Update returns at 0, so no bonus is paid during loading.
  _timePlay = kFeelingEvery;
  // The mini-game menu sends the player straight to the dentist, once.
  if (GameManager::IsRewardMiniGame) {
    // Cleared before the change, so the next visit starts in the hall unless the menu sets it
    // again.
    GameManager::IsRewardMiniGame = false;
    ChangeRoom(RoomType::DentistRoom);
  }
  AudioManager::Current().Play(MusicType::Hospital);
}

void HospitalController::Update() {
  if (_timePlay <= 0) return;
  _timePlay -= gameObject().world().FrameDelta();
  if (_timePlay > 0) return;
  // Added and not assigned, so the overshoot counts towards the next second: -0.02 becomes 0.98. A
  // long frame still pays one bonus only.
  _timePlay += kFeelingEvery;
  GameState::Current().Addition(StateType::Feeling, kFeelingBonus);
}

engine::Object* HospitalController::RoomObject(RoomType room) const {
  switch (room) {
    case RoomType::DentistRoom: return dentistRoom ? &dentistRoom->gameObject() : nullptr;
    case RoomType::HallRoom: return hallRoom.Get();
    case RoomType::None: break;
  }
  return nullptr;
}

void HospitalController::ButtonJoinRoom(RoomType room) {
  if (GameManager::IsAction || _leaving) return;
  if (room == _roomType) return;
  ChangeRoom(room);
}

void HospitalController::ButtonBack() {
  if (GameManager::IsAction || _leaving) return;
  // Counts on RoomType's numbers: one below DentistRoom must be HallRoom, and one below that None,
  // which leaves the hospital.
  ChangeRoom(RoomType(int(_roomType) - 1));
}

void HospitalController::ButtonLeave() {
  // Unlike the other two buttons this one does not look at GameManager::IsAction, so a running
  // action cannot block the way out.
  if (_leaving) return;
  ChangeRoom(RoomType::None);
}

void HospitalController::ChangeRoom(RoomType id) {
  // Hiding comes first, so even a change to the room already shown turns it off and on again.
  if (engine::Object* current = _currentRoom.Get()) current->SetActive(false);
  switch (id) {
    case RoomType::DentistRoom:
      _currentRoom = RoomObject(id);
      Ads::LogEvent("Play_" + GameUtils::Version() + "_Brush_Teeth");
      break;
    case RoomType::HallRoom:
      _currentRoom = RoomObject(id);
      Ads::ShowInterstitial(nullptr);
      break;
    // _currentRoom is not changed here, so the SetActive at the end turns the room just hidden
    // back on while the hospital is being left.
    case RoomType::None: LeaveHospital(); break;
  }
  _roomType = id;
  // Shown, the dentist's room starts a new game.
  if (engine::Object* current = _currentRoom.Get()) current->SetActive(true);
}

void HospitalController::LeaveHospital() {
  // Set before the advert is asked for, so a second press while it is open cannot start another
  // exit.
  _leaving = true;
  AudioManager::Current().StopMusic();
  LoadingManager* loading = LoadingManager::Instance();
  if (!loading) {
    engine::Log::Warning("HospitalController: no loading manager to leave the hospital by");
    return;
  }
  std::string scene = HubScene();
  // The callback holds a copy of the scene's name and no `this`, so it does not need the
  // controller to be alive when the advert closes. The loading manager is fetched again for the
  // same reason.
  Ads::ShowInterstitial([scene] {
    if (LoadingManager* l = LoadingManager::Instance()) l->LoadScene(scene, 1);
  });
}

}  // namespace Hospital
