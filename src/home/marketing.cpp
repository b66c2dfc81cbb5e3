/*
 * A tap on a MarketingButton is routed by its `action` to the panel it refers to. That panel
 * either flips one visibility flag and applies it, or sends a signed step to the game state.
 */
#include "home/marketing.h"

#include "core/game_state.h"
#include "platform/scene/fields.h"
#include "platform/scene/ui/canvas_group.h"

void Marketing::Fields(engine::FieldVisitor& v) {
  v.Field("cvg", cvg);
  v.Field("info", info);
}

void Marketing::ButtonMkt() {
  _isShow = !_isShow;
  // Groups change in alpha alone and their objects stay active, while `info` is switched off as an
  // object.
  for (auto& group : cvg)
    if (group) group->alpha = _isShow ? 1.0f : 0.0f;
  if (info) info->SetActive(_isShow);
}

void Marketing::Nudge(StateType type, bool isDown) {
  // Raising a need this way earns experience, as any care does.
  GameState::Current().Addition(type, isDown ? -kStep : kStep);
}

void MarketingButton::Fields(engine::FieldVisitor& v) {
  v.Field("panel", panel);
  v.Field("action", action, {"Mkt", "State1", "State2", "State3", "State4"});
  v.Field("isDown", isDown);
}

void MarketingButton::OnPointerClick(const engine::PointerEventData&) {
  Marketing* m = panel.Get();
  if (!m) return;
  switch (action) {
    case Action::Mkt: m->ButtonMkt(); break;
    case Action::State1: m->ButtonState1(isDown); break;
    case Action::State2: m->ButtonState2(isDown); break;
    case Action::State3: m->ButtonState3(isDown); break;
    case Action::State4: m->ButtonState4(isDown); break;
  }
}
