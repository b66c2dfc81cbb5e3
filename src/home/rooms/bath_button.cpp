/*
 * Carries pointer events from a control to the bathroom found by climbing its parents. A press
 * runs the held actions and a click the tap actions, each switch ignoring the other's kind. The
 * squash comes before the room is looked up, so a control outside a bathroom still answers the
 * finger.
 */
#include "home/rooms/bath_button.h"

#include "framework/effects/ui_sound.h"
#include "framework/object_tweens.h"
#include "home/rooms/bath_room.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"

namespace Home {

BathRoom* BathRoomOf(const engine::Component& c) {
  for (engine::Object* o = &c.gameObject(); o; o = o->parent())
    if (BathRoom* room = o->GetComponent<BathRoom>()) return room;
  return nullptr;
}

void BathControl::Fields(engine::FieldVisitor& v) {
  v.Field("action", action, {"MedicineBox", "Toilet", "Bath", "Sink", "Soap", "Shower", "Teeth"});
  v.Field("picture", picture);
}

engine::Object& BathControl::Picture() const {
  engine::Object* p = picture.Get();
  return p ? *p : gameObject();
}

void BathControl::Squash(float to) {
  // A release can come within the 0.08 seconds of the press; stopping the earlier tween keeps two
  // from pulling at the same scale.
  _squash.Kill();
  engine::Object& p = Picture();
  _squash = TweenLocalScale(p, {to, to, p.transform().LocalScale().z}, kSquashSeconds, engine::kDefaultEase);
}

void BathControl::OnDisable() {
  // Hidden while pressed (the brush taken up, the room left): back at its own size.
  if (!_squash.IsActive() && Picture().transform().LocalScale().x == 1) return;
  _squash.Kill();
  engine::Object& p = Picture();
  p.transform().SetLocalScale({1, 1, p.transform().LocalScale().z});
}

void BathControl::OnPointerDown(const engine::PointerEventData&) {
  Squash(kSquash);
  BathRoom* room = BathRoomOf(*this);
  if (!room) return;
  switch (action) {
    case Action::Soap: room->ButtonSoap(); break;
    case Action::Shower: room->ButtonBathEnter(); break;
    case Action::Teeth: room->ButtonTeeth(); break;
    default: break;
  }
}

void BathControl::OnPointerUp(const engine::PointerEventData&) {
  Squash(1);
  BathRoom* room = BathRoomOf(*this);
  // Of the held things, the shower alone is ended from this handler.
  if (room && action == Action::Shower) room->ButtonBathExit();
}

void BathControl::OnPointerClick(const engine::PointerEventData&) {
  // Relies on the order of the enum: values up to Sink (3) are taps, so Soap (4) and later leave
  // before the click sound.
  if (!IsTap()) return;
  PlayUiSound(SoundType::Button);
  BathRoom* room = BathRoomOf(*this);
  if (!room) return;
  switch (action) {
    case Action::MedicineBox: room->ShowItem(); break;
    case Action::Toilet: room->ButtonToilet(); break;
    case Action::Bath: room->ButtonBath(); break;
    case Action::Sink: room->ButtonSink(); break;
    default: break;
  }
}

}  // namespace Home
