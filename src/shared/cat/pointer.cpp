#include "shared/cat/pointer.h"

#include "framework/effects/ui_sound.h"
#include "platform/engine/engine.h"
#include "shared/cat/cat_body.h"

void Pointer::Fields(engine::FieldVisitor& v) { v.Field("cat", cat); }

void Pointer::OnPointerDown(const engine::PointerEventData& data) {
  _origin = engine::Engine::Current().camera().ScreenToWorldPoint(data.position);
  if (CatBody* body = cat.Get()) body->WalkingToTarget(_origin);
  // The tap is answered whether or not the cat can go.
  PlayUiSound(*this, SoundType::Touch);
}
