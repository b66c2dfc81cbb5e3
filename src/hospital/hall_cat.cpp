/*
 * Fits the shared CatBody to the hall by overriding its hooks. A floor tap is clamped to the
 * hall's width and sets `state` to Move; arriving or being picked up goes through
 * ResetDefaultAnim, which sets it back to None. While GameManager::IsAction holds, the cat neither
 * takes a new target nor may be picked up.
 */
#include "hospital/hall_cat.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "platform/scene/fields.h"

namespace Hospital {

std::string_view Character::StateName(State s) { return s == State::Move ? "Move" : "None"; }

void Character::Fields(engine::FieldVisitor& v) {
  CatBody::Fields(v);
  v.Field("skins", skins);
  v.Field("state", state, {"None", "Move"});
}

void Character::LoadData() {
  CatBody::LoadData();
  // Its own clothes, with the marks of its cleanliness drawn once as it comes in.
  WearSkins(skins);
}

void Character::ResetDefaultAnim() {
  state = State::None;
  CatBody::ResetDefaultAnim();
}

bool Character::MayPick() const { return !GameManager::IsAction; }

void Character::WalkingToTarget(engine::Vec3 point) {
  if (GameManager::IsAction) return;
  float tx = std::clamp(point.x, _origin.x - clamp.x, _origin.x + clamp.x);
  // The cat's own y and z are kept, so a walk is level wherever the tap was. With an origin of 0
  // and a clamp of 7, a tap at 9 gives 7; from x 6 that is 1 away, under kShortestWalk, and no
  // walk starts.
  _target = {tx, _position.y, _position.z};
  // A walking cat walks on to a nearer target and stops there.
  if (std::fabs(tx - _position.x) < kShortestWalk) return;
  // A cat already walking only gets the new target and facing, so its walk animation does not
  // start over.
  if (state != State::Move) {
    Play(WalkAnimation(), true);
    StartWalking();
  }
  Face(tx, _position.x);
}

void Character::Arrived() { ResetDefaultAnim(); }

void Character::OnPointerDown(const engine::PointerEventData& e) {
  CatBody::OnPointerDown(e);
  // Taken up, the cat stops walking.
  if (IsPicked()) ResetDefaultAnim();
}

void Character::CarryBounds(engine::Vec2& lo, engine::Vec2& hi) const {
  // With the default clamp of 7 and 4 around an origin of 0, the area runs from -7 to 5 across and
  // from about -1.33 to 4 up.
  lo = {_origin.x - clamp.x, _origin.y - clamp.y / kDownShare};
  hi = {_origin.x + clamp.x / kRightShare, _origin.y + clamp.y};
}

engine::Json Character::DumpCat() const {
  return {{"state", StateName(state)},
          {"animation", CurrentAnimation()},
          {"picked", IsPicked()},
          {"x", Position().x},
          {"y", Position().y},
          {"originX", Origin().x},
          {"originY", Origin().y},
          {"targetX", Target().x},
          {"facingRight", transform().LocalScale().x < 0},
          {"clampX", clamp.x},
          {"dirty", DirtyIds()}};
}

}  // namespace Hospital
