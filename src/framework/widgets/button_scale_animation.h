#pragma once
// A button that shrinks while pressed and clicks with a sound. Screens add their handlers to
// OnClick().
#include "framework/event.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/input/pointer_event.h"
#include "platform/tween/tween_handle.h"

class ButtonScaleAnimation : public engine::Component,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler,
                             public engine::IPointerClickHandler {
 public:
  float scale = 0.1f;  // how much the button shrinks
  Event<> onPointerClick;

  void Fields(engine::FieldVisitor& v) override { v.Field("scale", scale); }
  void Awake() override;
  void OnDisable() override;

  void OnPointerDown(const engine::PointerEventData&) override;
  void OnPointerUp(const engine::PointerEventData&) override;
  void OnPointerClick(const engine::PointerEventData&) override;

  Event<>& OnClick() { return onPointerClick; }

 private:
  void ScaleTo(engine::Vec2 to);

  engine::Vec2 _origin{1, 1};
  engine::Vec2 _target{0.9f, 0.9f};
  engine::TweenHandle _tween;
};
