#pragma once
// Pointer input. The backend queues raw press, move and release events; once a frame they are
// delivered to the top-most UI element that takes input under the pointer (and not clipped
// away by a RectMask2D above it) or, when no UI element is there, to the 2D shape under it. Input is single touch: a press while one is
// down is ignored, and the backends report one finger. Handlers are looked up from the hit object
// towards the top of the tree, so a button's label passes its presses to the button.
#include <deque>
#include <vector>

#include "platform/scene/input/camera.h"
#include "platform/scene/input/pointer_event.h"

namespace engine {

class Object;
class Physics2D;
class World;

class InputSystem {
 public:
  enum class EventType { Press, Move, Release };
  struct RawEvent {
    EventType type;
    Vec2 position;  // layout pixels, origin lower left
  };

  InputSystem(World& world, Physics2D& physics, Camera& camera) : world_(world), physics_(physics), camera_(camera) {}

  void Queue(EventType type, Vec2 position) { queue_.push_back({type, position}); }
  // The back key (Esc on a desktop, the phone's back button), seen by BackPressed next frame.
  void QueueBack() { backQueued_ = true; }
  // True for the one frame after back was pressed; screens that close on back poll it.
  bool BackPressed() const { return backThisFrame_; }
  // Delivers the queued events.
  void Dispatch();

  bool Pressed() const { return pressed_; }
  // The object the finger that is down pressed (its press handler's owner); null when none is.
  Object* PressedObject() const { return pressed_ ? data_.pointerPress : nullptr; }
  Vec2 PointerPosition() const { return data_.position; }
  // Pixels a press must travel before it becomes a drag.
  float dragThreshold = 10;

  // The object that would take a press at a screen position (what the pointer is over).
  Object* Raycast(Vec2 screen) const;
  // Active objects that take pointer input, top-most first.
  std::vector<Object*> Targets() const;
  // The press down now clicks nothing when it is let go: a drag that scrolls a list takes it
  // from the button under the finger.
  void CancelClick() { clickTarget_ = nullptr; }
  // Forgets an object that is being destroyed.
  void Forget(const Object& object);

 private:
  void Press(Vec2 p);
  void Move(Vec2 p);
  void Release(Vec2 p);

  World& world_;
  Physics2D& physics_;
  Camera& camera_;
  std::deque<RawEvent> queue_;
  bool pressed_ = false;
  PointerEventData data_;
  Object* clickTarget_ = nullptr;
  bool backQueued_ = false;
  bool backThisFrame_ = false;
};

// The handler of type T on `hit` or the nearest ancestor that has one; null if none.
template <class T>
T* FindHandler(Object* hit, Object** owner = nullptr);

}  // namespace engine
