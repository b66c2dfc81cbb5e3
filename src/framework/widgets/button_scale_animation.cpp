#include "framework/widgets/button_scale_animation.h"

#include "framework/effects/ui_sound.h"
#include "framework/object_tweens.h"

void ButtonScaleAnimation::Awake() {
  // Set before the first frame, so a press in the very first frame already shrinks to the
  // editor's size.
  _origin = {1, 1};
  _target = {1 - scale, 1 - scale};
}

void ButtonScaleAnimation::ScaleTo(engine::Vec2 to) {
  _tween.Kill();
  _tween = TweenLocalScale(gameObject(), {to.x, to.y, transform().LocalScale().z}, 0.1f, engine::kDefaultEase);
}

void ButtonScaleAnimation::OnPointerDown(const engine::PointerEventData&) { ScaleTo(_target); }

void ButtonScaleAnimation::OnPointerUp(const engine::PointerEventData&) { ScaleTo(_origin); }

void ButtonScaleAnimation::OnPointerClick(const engine::PointerEventData&) {
  PlayUiSound(SoundType::Button);
  onPointerClick.Raise();
}

void ButtonScaleAnimation::OnDisable() {
  // Hidden while pressed: it must come back at its normal size.
  if (!_tween.IsActive()) return;
  _tween.Kill();
  transform().SetLocalScale({_origin.x, _origin.y, transform().LocalScale().z});
}
