// Walking to a pressed floor point, carrying the cat, and putting it into an item or back on
// the floor.
#include <algorithm>

#include "framework/collision/collider_graphic.h"
#include "framework/tween_extensions.h"
#include "home/character/cat_links.h"
#include "home/character/character.h"
#include "home/rooms/bath_room.h"
#include "home/rooms/bed_room.h"
#include "home/rooms/food_table.h"
#include "home/rooms/kitchen.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/skeleton/skeleton_graphic.h"
#include "platform/tween/tween_manager.h"

namespace Home {

using namespace cat_links;

namespace {

float Distance2D(engine::Vec3 a, engine::Vec3 b) { return engine::Vec2::Distance(a.xy(), b.xy()); }

}  // namespace

void Character::Face(float newX, float referenceX) {
  engine::Vec3 s = transform().LocalScale();
  s.x = std::fabs(s.x) * newX > referenceX ? -1.0f : 1.0f;
  transform().SetLocalScale(s);
}

void Character::WalkingToTarget(engine::Vec3 point) {
  if (GameManager::IsAction) return;
  if (state != State::Move && state != State::Thought) return;
  float tx = std::clamp(point.x, _origin.x - clamp.x, _origin.x + clamp.x);
  _target = {tx, _position.y, _position.z};
  if (state == State::Move) {
    Face(tx, _position.x);
    return;
  }
  ShowBubble(false);
  if (tx == _position.x) return;
  Play(IsSick() ? "walk_sick" : "walk", true);
  state = State::Move;
  Face(tx, _position.x);
}

engine::Vec3 Character::PointerWorld() const {
  if (!engine::Engine::HasCurrent()) return _position;
  engine::Engine& eng = engine::Engine::Current();
  return eng.camera().ScreenToWorldPoint(eng.input().PointerPosition());
}

void Character::OnPointerDown(const engine::PointerEventData&) {
  if (GameManager::IsAction && Step() != GameManager::Tutorial::Pick) return;
  _position = WorldPosition();
  _mousePosition = PointerWorld();
  _lastMousePosition = _originMousePosition = _mousePosition;
  _deltaX = _mousePosition.x - _position.x;
  _deltaY = _mousePosition.y - _position.y;
  _pick = true;
  _lifted = false;
}

void Character::UpdateDrag() {
  if (!_pick) return;
  _mousePosition = PointerWorld();
  if (Distance2D(_mousePosition, _originMousePosition) > kLiftDistance && CurrentAnimation() != "lift") OnLift();
  if (Distance2D(_mousePosition, _lastMousePosition) > kFacingDistance) {
    Face(_mousePosition.x, _lastMousePosition.x);
    _lastMousePosition = _mousePosition;
  }
  float x = std::clamp(_mousePosition.x - _deltaX, _origin.x - clamp.x, _origin.x + clamp.x);
  float y = std::clamp(_mousePosition.y - _deltaY, _origin.y - 0.5f * clamp.y, _origin.y + clamp.y);
  _position = {x, y, _position.z};
  SetWorldPosition(_position);
}

void Character::OnLift() {
  _lifted = true;
  StatePause();
  BackToParent(false, false);
  Play("lift", true);
  // No delayed step of an interrupted action (a yawn due after a sleepy thought) may fire now.
  TweenExtensions::KillAll();
  StopCache();
  Sound(SoundType::PickUpHappyCat);
  if (Kitchen* k = KitchenRoom(); k && k->ActiveFoodTable()) k->DisableFoodTable();
  if (BathRoom* b = Bath(); b && b->ActiveFoodTable()) b->DisableFoodTable();
  if (_onBack) {
    Callback<> back = std::move(_onBack);
    _onBack = nullptr;
    back();
  }
}

void Character::OnPointerUp(const engine::PointerEventData&) {
  if (!_pick) return;
  // The release position is the pointer's last one; follow it before deciding.
  UpdateDrag();
  _pick = false;
  Sound(SoundType::PutDownCat);
  // A tap leaves the cat where it is; a cat that was lifted and brought back still comes down.
  if (!_lifted && Distance2D(_mousePosition, _originMousePosition) <= kLiftDistance) return;
  ColliderGraphic* item = PhysicGraphic::FindCast(_position.xy(), std::uint32_t(mask));
  if (item && GoToItem(item->gameObject().name, kItemDuration)) return;
  DropToFloor();
}

void Character::OnPointerClick(const engine::PointerEventData&) { PointerClick(); }

void Character::PointerClick() {
  if (GameManager::IsAction && state != State::Angry) return;
  if (state != State::Thought && state != State::Angry) return;
  StateGoToRoom();
  StateContinue();
}

void Character::DropToFloor() {
  GameManager::IsAction = true;
  _position.y = _origin.y;
  MoveTo({_position.x, _origin.y, _position.z}, 0.3f, engine::Ease::OutSine);
  Play("lift_to_idle", false, [this] {
    ResetDefaultAnim();
    GameManager::IsAction = false;
    StateContinue();
    if (Step() == GameManager::Tutorial::Pick) PointAgainAfterDrop();
  });
  if (BathRoom* b = Bath()) b->state = BathRoom::State::None;
  BackToParent(false, false);
}

void Character::MoveTo(engine::Vec3 point, float duration, engine::Ease ease) {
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

bool Character::GoToItem(std::string_view item, float duration) {
  if (item == "bontam") return GoToBath(duration);
  if (item == "toilet") return GoToToilet(duration);
  if (item == "Bed") return GoToBed(duration);
  return false;
}

bool Character::GoToBath(float duration) {
  BathRoom* bath = Bath();
  if (GameManager::InTutorial() || !bath || !bath->Bathtub()) return false;
  if (FoodTable* t = Table(); t && t->IsShown()) bath->ActiveMedicalBox(false);
  GameManager::IsAction = true;
  AttachTo(*bath->Bathtub());
  MoveTo(bath->Bathtub()->transform().Position(), duration, engine::kDefaultEase);
  engine::Ref<BathRoom> room(*bath);
  Play("lift_to_idle", false, [this, room] {
    ResetDefaultAnim();
    if (BathRoom* b = room.Get()) b->state = BathRoom::State::Bath;
    GameManager::IsAction = false;
  });
  _onBack = engine::WhileAlive(room, [](BathRoom& b) { b.DisableAllPools(); });
  return true;
}

bool Character::GoToToilet(float duration) {
  BathRoom* bath = Bath();
  engine::Object* toilet = bath ? bath->Toilet() : nullptr;
  if (!toilet) return false;
  engine::Object* seat = toilet->Child(1);
  if (!seat) engine::Log::Warning("Character: the toilet has no seat point; the cat sits on the toilet itself");
  if (Step() == GameManager::Tutorial::Pick) {
    Game()->SetTutorialType(GameManager::Tutorial::Toilet);
    HideTutorialHand();
  }
  GameManager::IsAction = true;
  if (GameManager* gm = Game()) gm->SetIsPee(false);
  MoveTo((seat ? seat : toilet)->transform().Position(), duration, engine::kDefaultEase);
  Play("lift_to_toilet", false, [this] { Play("pooping", false, [this] { FinishToilet(); }); });
  return true;
}

void Character::FinishToilet() {
  if (GameManager* gm = Game()) {
    gm->Addition(StateType::Dirty, kToiletDirty);
    if (gm->Dirty() >= 1.0f) Sound(engine::Random::Range(0, 2) == 0 ? SoundType::HappyCat1 : SoundType::HappyCat2);
  }
  GameManager::IsAction = false;
  BackToParent(true, true);
  ResetDefaultAnim();
  StateContinue();
  if (Step() == GameManager::Tutorial::Toilet) SleepAfterToilet();
}

bool Character::GoToBed(float duration) {
  BedRoom* bed = Bed();
  engine::Object* target = bed ? bed->BedTarget() : nullptr;
  if (!target) return false;
  if (Step() == GameManager::Tutorial::Pick) {
    Game()->SetTutorialType(GameManager::Tutorial::Sleep);
    HideTutorialHand();
  }
  GameManager::IsAction = true;
  if (engine::Object* holder = target->parent()) {
    AttachTo(*holder);
    gameObject().SetSiblingIndex(1);
  }
  MoveTo(target->transform().Position(), duration, engine::kDefaultEase);
  engine::Ref<BedRoom> room(*bed);
  Play("lift_to_idle", false, [this, room] {
    GameManager::IsAction = false;
    if (BedRoom* b = room.Get()) b->isBed = true;
    ResetDefaultAnim();
    if (Step() == GameManager::Tutorial::Sleep) PointAtLamp();
  });
  _onBack = engine::WhileAlive(room, [](BedRoom& b) { b.GoToLight(); });
  return true;
}

void Character::UpdateConfigWhenGameLocked() {
  if (!GameManager::IsAction) {
    _timeConfig = kSafetyRelease;
    return;
  }
  if (GameManager::InTutorial() || CurrentAnimation() != IdleAnimationName()) return;
  _timeConfig -= gameObject().world().FrameDelta();
  if (_timeConfig <= 0) GameManager::IsAction = false;
}

}  // namespace Home
