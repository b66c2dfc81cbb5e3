#pragma once
// The hospital scene's controller: it shows the hall or the dentist's room, leads back out of the
// hospital to where the player came from, raises the cat's feeling while the player stays, and
// opens the dentist's room at once when the mini-game menu started the visit.
#include "framework/singleton.h"
#include "hospital/room_type.h"
#include "platform/scene/ref.h"
#include "shared/cat/cat_surroundings.h"

namespace engine {
class Object;
}

namespace Hospital {

class Character;
class DentistRoom;

class HospitalController : public SingletonLate<HospitalController>, public CatSurroundings {
 public:
  static constexpr float kFeelingEvery = 1;  // seconds
  static constexpr float kFeelingBonus = 5;  // need points each time

  // Editor fields.
  engine::Ref<Hospital::DentistRoom> dentistRoom;
  engine::Ref<engine::Object> hallRoom;
  engine::Ref<Hospital::Character> hallCat;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  RoomType CurrentRoomType() const { return _roomType; }
  Hospital::DentistRoom* DentistRoom() const;
  Hospital::Character* HallCat() const;
  float TimePlay() const { return _timePlay; }

  // The hall's doors: the dentist's door passes DentistRoom.
  void ButtonJoinRoom(RoomType room);
  // One room back: from the dentist's room to the hall, from the hall out of the hospital.
  void ButtonBack();
  // The end panel's way out: straight back to where the player came from.
  void ButtonLeave();
  // The one place where rooms change.
  void ChangeRoom(RoomType id);

 private:
  void LoadData();
  void EndLoading();
  engine::Object* RoomObject(RoomType room) const;
  void LeaveHospital();

  RoomType _roomType = RoomType::HallRoom;
  engine::Ref<engine::Object> _currentRoom;
  float _timePlay = 0;
  bool _loadingRegistered = false;
  bool _leaving = false;
};

}  // namespace Hospital
