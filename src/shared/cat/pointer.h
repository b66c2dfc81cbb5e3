#pragma once
// A floor area: a press there sends the cat it names walking to the pressed point.
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/input/pointer_event.h"
#include "platform/scene/ref.h"

class CatBody;

class Pointer : public engine::Component, public engine::IPointerDownHandler {
 public:
  engine::Ref<CatBody> cat;

  void Fields(engine::FieldVisitor& v) override;
  void OnPointerDown(const engine::PointerEventData& data) override;

  // The last pressed point, in world units.
  engine::Vec3 Origin() const { return _origin; }

 private:
  engine::Vec3 _origin;
};
