// Walking to a pressed floor point, carrying the cat, and putting it into a place or back on
// the floor.
#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/collision/collider_graphic.h"
#include "framework/tween_extensions.h"
#include "platform/engine/engine.h"
#include "platform/tween/tween_manager.h"
#include "shared/cat/cat_body.h"
#include "shared/cat/cat_surroundings.h"

namespace {

float Distance2D(engine::Vec3 a, engine::Vec3 b) { return engine::Vec2::Distance(a.xy(), b.xy()); }

}  // namespace

void CatBody::Face(float newX, float referenceX) {
  engine::Vec3 s = transform().LocalScale();
  s.x = std::fabs(s.x) * newX > referenceX ? -1.0f : 1.0f;
  transform().SetLocalScale(s);
}

void CatBody::WalkingToTarget(engine::Vec3 point) {
  float tx = std::clamp(point.x, _origin.x - clamp.x, _origin.x + clamp.x);
  _target = {tx, _position.y, _position.z};
  if (IsWalking()) {
    Face(tx, _position.x);
    return;
  }
  if (tx == _position.x) return;
  Play(WalkAnimation(), true);
  StartWalking();
  Face(tx, _position.x);
}

bool CatBody::StepWalk(float dt) {
  float step = dt * kSpeed;
  float dx = _target.x - _position.x;
  // Frame steps summed in floats fall a hair short of the target; that hair is arrival.
  bool arrived = std::fabs(dx) <= step + kArrival;
  _position.x = arrived ? _target.x : _position.x + (dx > 0 ? step : -step);
  SetWorldPosition(_position);
  return arrived;
}

void CatBody::Arrived() {
  _walking = false;
  ResetDefaultAnim();
}

engine::Vec3 CatBody::ToWorld(engine::Vec2 screen) const {
  return engine::Engine::Current().camera().ScreenToWorldPoint(screen);
}

engine::Vec3 CatBody::PointerWorld() const { return ToWorld(engine::Engine::Current().input().PointerPosition()); }

void CatBody::OnPointerDown(const engine::PointerEventData& e) {
  if (!MayPick()) return;
  _position = WorldPosition();
  _mousePosition = ToWorld(e.position);
  _lastMousePosition = _originMousePosition = _mousePosition;
  _deltaX = _mousePosition.x - _position.x;
  _deltaY = _mousePosition.y - _position.y;
  _pick = true;
  _lifted = false;
}

void CatBody::UpdateDrag() {
  if (_pick) DragTo(PointerWorld());
}

void CatBody::DragTo(engine::Vec3 pointer) {
  _mousePosition = pointer;
  if (Distance2D(_mousePosition, _originMousePosition) > kLiftDistance && CurrentAnimation() != "lift") Lift();
  if (Distance2D(_mousePosition, _lastMousePosition) > FacingDistance()) {
    Face(_mousePosition.x, _lastMousePosition.x);
    _lastMousePosition = _mousePosition;
  }
  engine::Vec2 lo, hi;
  CarryBounds(lo, hi);
  float x = std::clamp(_mousePosition.x - _deltaX, lo.x, hi.x);
  float y = std::clamp(_mousePosition.y - _deltaY, lo.y, hi.y);
  _position = {x, y, _position.z};
  SetWorldPosition(_position);
}

void CatBody::CarryBounds(engine::Vec2& lo, engine::Vec2& hi) const {
  lo = {_origin.x - clamp.x, _origin.y - 0.5f * clamp.y};
  hi = {_origin.x + clamp.x, _origin.y + clamp.y};
}

void CatBody::Lift() {
  _lifted = true;
  _walking = false;
  BeforeLift();
  BackToParent(false, false);
  Play("lift", true);
  // No delayed step of an interrupted action (a yawn due after a sleepy thought) may fire now.
  TweenExtensions::KillAll();
  AudioManager::Current().StopCache();
  AudioManager::Current().Play(SoundType::PickUpHappyCat);
  Surroundings().CatLifted();
  AfterLift();
}

void CatBody::OnPointerUp(const engine::PointerEventData& e) {
  if (!_pick) return;
  // The release point decides, whether or not a frame has followed the pointer there.
  DragTo(ToWorld(e.position));
  _pick = false;
  // A tap leaves the cat where it is; a cat that was lifted and brought back still comes down.
  if (!_lifted && Distance2D(_mousePosition, _originMousePosition) <= kLiftDistance) return Tapped();
  AudioManager::Current().Play(SoundType::PutDownCat);
  ColliderGraphic* item = PhysicGraphic::FindCast(_position.xy(), std::uint32_t(mask));
  if (item && GoToItem(item->gameObject().name, kItemDuration)) return;
  DropToFloor();
}

void CatBody::Tapped() { AudioManager::Current().Play(SoundType::PutDownCat); }

bool CatBody::GoToItem(std::string_view, float) { return false; }

void CatBody::DropToFloor() {
  // Held until the cat stands again; a landing cut short lets go with its animation.
  InputLock::Shared landing = GameManager::IsAction.Share("the cat's landing");
  _position.y = _origin.y;
  MoveTo({_position.x, _origin.y, _position.z}, kDropSeconds, engine::Ease::OutSine);
  Play("lift_to_idle", false, [this, landing] {
    landing->Release();
    Landed();
  });
  Surroundings().CatOnFloor();
  BackToParent(false, false);
}

void CatBody::Landed() { ResetDefaultAnim(); }

void CatBody::MoveTo(engine::Vec3 point, float duration, engine::Ease ease) {
  _moveTween.Kill();
  if (duration <= 0) {
    SetWorldPosition(point);
    _position = point;
    return;
  }
  engine::Object* self = &gameObject();
  _moveTween = engine::TweenManager::Current()
                   .To([self] { return self->transform().Position(); },
                       [self](engine::Vec3 p) { self->transform().SetPosition(p); }, point, duration)
                   .SetEase(ease)
                   .SetTarget(self)
                   .OnUpdate([this] { _position = WorldPosition(); });
}
