#pragma once
// A control of the bathroom. Taps (the medicine box, the toilet, the bathtub, the sink) click
// with a sound when released over it; presses (the soap, the shower, the toothbrush) take their
// thing up at once and let it go at the release. Every press squashes `picture`, so even a
// refused one is answered in its own frame. The controls of things the cat stands in front of
// are hit areas above the cat, apart from the pictures they squash.
#include <cstdint>

#include "platform/scene/component.h"
#include "platform/scene/input/pointer_event.h"
#include "platform/scene/ref.h"
#include "platform/tween/tween_handle.h"

namespace Home {

class BathRoom;

class BathControl : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerClickHandler {
 public:
  enum class Action : std::int32_t { MedicineBox = 0, Toilet = 1, Bath = 2, Sink = 3, Soap = 4, Shower = 5, Teeth = 6 };
  static constexpr float kSquash = 0.92f;
  static constexpr float kSquashSeconds = 0.08f;

  Action action = Action::MedicineBox;
  engine::Ref<engine::Object> picture;  // what the press squashes; its own object without one

  void Fields(engine::FieldVisitor& v) override;
  void OnDisable() override;
  void OnPointerDown(const engine::PointerEventData& e) override;
  void OnPointerUp(const engine::PointerEventData& e) override;
  void OnPointerClick(const engine::PointerEventData& e) override;

  bool IsTap() const { return action <= Action::Sink; }

 private:
  engine::Object& Picture() const;
  void Squash(float to);

  engine::TweenHandle _squash;
};

// The bathroom that holds `c`: the nearest BathRoom up its tree; null outside one.
BathRoom* BathRoomOf(const engine::Component& c);

}  // namespace Home
