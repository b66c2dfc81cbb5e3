/*
 * Gathers the hospital's state as JSON from the controller, the hall cat, the dentist's room and
 * the tooth store, leaving out the cat or the room when it is absent.
 */
#include "hospital/hospital_dump.h"

#include <cmath>

#include "core/game_state.h"
#include "hospital/dentist_room.h"
#include "hospital/hall_cat.h"
#include "hospital/hospital_controller.h"
#include "hospital/new_teeth_store.h"

namespace Hospital {

engine::Json LayoutPoint(float x, float y) {
  auto round = [](float v) { return std::round(v * 10) / 10; };
  // A world unit is 100 pixels, the world's origin lies at 540, 960 and y is flipped: (1.5, 2)
  // gives [690, 760].
  return engine::Json::array({round(x * 100 + 540), round(960 - y * 100)});
}

engine::Json DumpHospital() {
  HospitalController* hospital = HospitalController::Instance;
  if (!hospital) return nullptr;
  engine::Json d = engine::Json::object();
  d["room"] = RoomName(hospital->CurrentRoomType());
  d["teethUnlocked"] = NewTeethStore::Unlocked();
  d["feelingTimer"] = hospital->TimePlay();
  if (const Character* cat = hospital->HallCat()) d["cat"] = cat->DumpCat();
  if (const DentistRoom* room = hospital->DentistRoom()) {
    engine::Json r = room->DumpRoom();
    // Merged flat, so a room entry with a key already set above replaces it.
    for (auto& [key, value] : r.items()) d[key] = value;
  }
  return d;
}

}  // namespace Hospital
