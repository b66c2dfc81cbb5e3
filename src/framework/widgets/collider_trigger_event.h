#pragma once
// A touch area that reacts only when the touch lands on the 2D shape of its object's first
// child, so a round or odd-shaped target ignores touches on the rest of its rectangle.
#include "framework/event.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/input/pointer_event.h"

class ColliderTriggerEvent : public engine::Component,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler,
                             public engine::IPointerClickHandler {
 public:
  Event<> onPointerClick;
  Event<> onPointerDown;
  Event<> onPointerUp;

  Event<>& OnClick() { return onPointerClick; }
  Event<>& OnClickDown() { return onPointerDown; }
  Event<>& OnClickUp() { return onPointerUp; }

  void OnPointerDown(const engine::PointerEventData& e) override;
  void OnPointerUp(const engine::PointerEventData& e) override;
  void OnPointerClick(const engine::PointerEventData& e) override;

  // Whether a touch at this layout point lands on the first child's shape.
  bool HitsOwnCollider(engine::Vec2 screen, bool report) const;
};
