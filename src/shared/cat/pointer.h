#pragma once
// A room's floor area: a press there sends the cat walking to the pressed point.
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/input/pointer_event.h"

namespace Home {

class Pointer : public engine::Component, public engine::IPointerDownHandler {
 public:
  void OnPointerDown(const engine::PointerEventData& data) override;

  engine::Vec3 Origin() const { return _origin; }

 private:
  engine::Vec3 _origin;
};

}  // namespace Home
