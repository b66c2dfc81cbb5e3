#include "home/rooms/bath_room.h"

#include "home/rooms/room_links.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/object.h"

namespace Home {

void BathRoom::Fields(engine::FieldVisitor& v) {
  v.Field("toilet", toilet);
  v.Field("bathtub", bathtub);
  v.Field("medicalBox", medicalBox);
  v.Field("medicalBoxClose", medicalBoxClose);
  v.Field("medicalBoxOpen", medicalBoxOpen);
  v.Field("notiClose", notiClose);
  v.Field("notiOpen", notiOpen);
}

void BathRoom::OnDisable() {
  // Leaving the bathroom ends the bath and closes the medicine box without a sound.
  state = State::None;
  _activeFoodTable = false;
  DisableAllPools();
  ActiveMedicalBox(false);
}

engine::Object* BathRoom::Toilet() const { return toilet.Get(); }

engine::Object* BathRoom::Bathtub() const { return bathtub.Get(); }

engine::Vec2 BathRoom::MedicalBoxPosition() const { return room_links::PositionOf(medicalBox, gameObject()); }

void BathRoom::DisableAllPools() {
  // The foam of the bath comes with the bath's care; until then there is none to hide.
}

void BathRoom::ActiveMedicalBox(bool active) {
  room_links::ShowLid({medicalBox, medicalBoxOpen, medicalBoxClose, notiOpen, notiClose}, active);
}

void BathRoom::DisableFoodTable() {
  _activeFoodTable = false;
  ActiveMedicalBox(false);
  room_links::Sound(SoundType::FridgeClose);
}

}  // namespace Home
