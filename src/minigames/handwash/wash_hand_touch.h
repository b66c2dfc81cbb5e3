#pragma once
// A touch on one thing of the sink (a paw, the soap, the duck), passed on to the view's
// controller above it with what was touched.
#include <cstdint>

#include "platform/scene/component.h"
#include "platform/scene/input/pointer_event.h"

namespace Handwash {

class WashHand;

class WashHandTouch : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IDragHandler,
                      public engine::IPointerUpHandler {
 public:
  enum class Part : std::int32_t { LeftHand = 0, RightHand = 1, Soap = 2, Duck = 3 };

  Part part = Part::LeftHand;

  void Fields(engine::FieldVisitor& v) override;

  void OnPointerDown(const engine::PointerEventData& e) override;
  void OnDrag(const engine::PointerEventData& e) override;
  void OnPointerUp(const engine::PointerEventData& e) override;

 private:
  WashHand* View() const;
};

}  // namespace Handwash
