/*
 * Turns pointer events on the sink's touchable things into calls on the WashHand above them, with
 * screen points changed to world points. The `part` set in the scene decides which call an event
 * becomes. The view is looked up anew for each event, and without one the event is dropped.
 */
#include "minigames/handwash/wash_hand_touch.h"

#include "minigames/handwash/wash_hand.h"
#include "platform/engine/engine.h"
#include "platform/scene/fields.h"

namespace Handwash {

namespace {

engine::Vec2 World(const engine::PointerEventData& e) {
  return engine::Engine::Current().camera().ScreenToWorldPoint(e.position).xy();
}

}  // namespace

// The names follow the enum's values 0 to 3, so both lists must change together.
void WashHandTouch::Fields(engine::FieldVisitor& v) { v.Field("part", part, {"LeftHand", "RightHand", "Soap", "Duck"}); }

WashHand* WashHandTouch::View() const { return gameObject().GetComponentInParent<WashHand>(); }

void WashHandTouch::OnPointerDown(const engine::PointerEventData& e) {
  WashHand* view = View();
  if (!view) return;
  switch (part) {
    case Part::LeftHand: view->OnHandDown(true, World(e)); break;
    case Part::RightHand: view->OnHandDown(false, World(e)); break;
    case Part::Soap: view->ButtonSoap(); break;
    case Part::Duck: view->OnDuckDown(); break;
  }
}

void WashHandTouch::OnDrag(const engine::PointerEventData& e) {
  WashHand* view = View();
  if (!view) return;
  switch (part) {
    case Part::LeftHand: view->OnHandDrag(true, World(e)); break;
    case Part::RightHand: view->OnHandDrag(false, World(e)); break;
    case Part::Soap: break;  // the soap follows the pointer in the view's own frame
    case Part::Duck: view->OnDuckDrag(World(e)); break;
  }
}

void WashHandTouch::OnPointerUp(const engine::PointerEventData& e) {
  // The paws stay where they are released, and WashHand::Update notices the soap's release by
  // itself.
  if (part != Part::Duck) return;
  if (WashHand* view = View()) view->OnDuckUp(World(e));
}

}  // namespace Handwash
