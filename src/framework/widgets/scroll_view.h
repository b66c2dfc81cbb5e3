#pragma once
// A vertical list that follows the finger: dragging anywhere in the view moves `content` up and
// down within its bounds, and a flick glides on and slows down. The content hangs from the
// view's top edge (anchored y 0 shows its top; y grows as it scrolls up). A drag takes the
// press away from the button under the finger, so scrolling never buys anything. Put a
// RectMask2D on the same object so the list shows only inside the view.
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/input/pointer_event.h"
#include "platform/scene/ref.h"

class ScrollView : public engine::Component,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
 public:
  engine::Ref<engine::Object> content;
  // The fraction of its speed a glide keeps after one second.
  float decelerationRate = 0.135f;

  void Fields(engine::FieldVisitor& v) override;
  void Update() override;
  void OnDisable() override;

  void OnBeginDrag(const engine::PointerEventData&) override;
  void OnDrag(const engine::PointerEventData& e) override;
  void OnEndDrag(const engine::PointerEventData&) override;

  // How far the content can scroll: its height beyond the view's, never below 0.
  float MaxScroll() const;
  bool IsDragging() const { return _dragging; }
  // Stops a glide (a list redrawn or slid somewhere by the game).
  void StopGlide() { _velocity = 0; }

 private:
  void ScrollTo(float y);

  bool _dragging = false;
  float _velocity = 0;  // layout pixels a second
  float _lastY = 0;     // where the content was at the last frame of a drag
};
