// The tap, the basin and the duck that swims in it, the paws' drag, and the way back.
#include <vector>

#include "core/game_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/collision/collider_graphic.h"
#include "framework/object_tweens.h"
#include "framework/widgets/button_scale_animation.h"
#include "minigames/handwash/paw_pose.h"
#include "minigames/handwash/wash_hand.h"
#include "platform/base/random.h"
#include "platform/scene/object.h"
#include "platform/scene/ui/image.h"

namespace Handwash {

namespace {

void Sound(SoundType type) { AudioManager::Current().Play(type); }

}  // namespace

// ---- The paws.

void WashHand::OnHandDown(bool isLeft, engine::Vec2 finger) {
  engine::Object* paw = Paw(isLeft);
  if (!paw) return;
  (isLeft ? leftDeltaY : rightDeltaY) = finger.y - paw->transform().Position().y;
  // A small squash answers the touch in its own frame.
  _pawSquash.Kill();
  paw->transform().SetLocalScale({0.96f, 0.96f, 1});
  _pawSquash = TweenLocalScale(*paw, {1, 1, 1}, 0.2f, engine::Ease::OutBack);
  Sound(SoundType::Touch);
}

void WashHand::OnHandDrag(bool isLeft, engine::Vec2 finger) {
  engine::Object* paw = Paw(isLeft);
  if (!paw) return;
  engine::Vec3 at = paw->transform().Position();
  // Measured from where the paw stands before this event moves it. A finger straight above gives
  // 0; one up and to the right at 45 degrees gives -45, which is limited to -30 for the left paw
  // and -5 for the right.
  float angle = paw_pose::Angle(at.xy(), finger, isLeft);
  (isLeft ? leftAngle : rightAngle) = angle;
  paw->transform().SetLocalRotation(angle);
  // The offset taken in OnHandDown keeps the paw from jumping to the finger. Gripped 0.5 above its
  // point, it goes to -1.5 for a finger at -1; for a finger at 0.5 it stops at the default upper
  // limit, -0.4.
  float y = paw_pose::Height(finger.y, isLeft ? leftDeltaY : rightDeltaY, minPosition, maxPosition);
  paw->transform().SetPosition({at.x, y, at.z});
}

// ---- The tap and the basin.

void WashHand::ButtonWash() {
  // Update starts measuring as soon as this is set, so washing begins with the tap and does not
  // wait for the basin to fill.
  useWash = !useWash;
  TurnTap(useWash ? kTapOnDegrees : 0, kTapTurnSeconds);
  if (useWash) WaterOn();
  else WaterOff();
}

void WashHand::TurnTap(float degrees, float seconds) {
  _tapTurn.Kill();
  ButtonScaleAnimation* tap = tapButton.Get();
  if (!tap) return;
  // Zero seconds puts the handle in place without a tween, as OnBackButton asks.
  if (seconds <= 0) tap->transform().SetLocalRotation(degrees);
  else _tapTurn = TweenLocalRotation(tap->gameObject(), degrees, seconds, engine::Ease::Linear);
}

void WashHand::WaterOn() {
  Sound(SoundType::FaucetOn);
  AudioManager::Current().PlayCache(SoundType::SinkLoop, true);
  _sinkSounding = true;
  // A drain still running would write the same scale and alpha as the fill below.
  KillWaterTweens();
  if (engine::Object* fall = particle.Get()) fall->SetActive(true);
  engine::Image* basin = water.Get();
  if (!basin) {
    // Without a basin picture there is no fill to wait for, so the duck may swim at once.
    canDuckSwim = true;
    return;
  }
  engine::Ref<WashHand> self(this);
  // The duck has to wait for the scale, which takes 2 seconds, although the water is fully opaque
  // after 1.
  _waterScale = TweenLocalScale(basin->gameObject(), {1, 1, 1}, kFillSeconds, engine::kDefaultEase)
                    .OnComplete(engine::WhileAlive(self, [](WashHand& w) { w.canDuckSwim = true; }));
  _waterFade = TweenImageAlpha(*basin, 1, kFillFadeSeconds, engine::kDefaultEase);
}

void WashHand::WaterOff() {
  Sound(SoundType::FaucetOff);
  AudioManager::Current().StopCache();
  _sinkSounding = false;
  // Swimming ends when the tap closes, not when the basin is empty: a duck let go during the drain
  // is sent back to its rest place by OnDuckUp.
  canDuckSwim = false;
  DuckToRest();
  KillWaterTweens();
  if (engine::Object* fall = particle.Get()) fall->SetActive(false);
  engine::Image* basin = water.Get();
  if (!basin) return;
  _waterScale = TweenLocalScale(basin->gameObject(), {kDrainedScale, kDrainedScale, 0}, kDrainSeconds, engine::kDefaultEase);
  _waterFade = TweenImageAlpha(*basin, 0, kDrainSeconds, engine::kDefaultEase);
}

void WashHand::KillWaterTweens() {
  _waterScale.Kill();
  _waterFade.Kill();
}

// ---- The duck.

void WashHand::OnDuckDown() {
  // Picked up, it stops swimming and gives a squeak.
  KillDuckTweens();
  Sound(SoundType::Touch);
}

void WashHand::OnDuckDrag(engine::Vec2 finger) {
  engine::Object* d = duck.Get();
  if (!d) return;
  KillDuckTweens();
  d->transform().SetPosition({finger.x, finger.y, d->transform().Position().z});
}

void WashHand::OnDuckUp(engine::Vec2 finger) {
  engine::Object* d = duck.Get();
  if (!d) return;
  if (!canDuckSwim) {
    DuckToRest();
    return;
  }
  ColliderGraphic* hit = PhysicGraphic::FindCast(d->transform().Position().xy(), std::uint32_t(itemMask));
  // Dropped beside the water, it stays where it was let go.
  if (!hit || hit->id != "nuoc" || !hit->gameObject().activeInHierarchy()) return;
  d->transform().SetPosition({finger.x, finger.y, d->transform().Position().z});
  Swim();
}

void WashHand::Swim() {
  engine::Object* d = duck.Get();
  std::vector<int> others;
  // The point chosen last is left out, so each leg leads somewhere else; with three points and 1
  // chosen last, 0 and 2 remain. The starting value -1 rules out nothing. A single point already
  // used leaves the list empty, and the duck stops there.
  for (int i = 0; i < int(points.size()); ++i)
    if (i != _duckPoint && points[std::size_t(i)]) others.push_back(i);
  if (!d || others.empty()) return;
  _duckPoint = others[std::size_t(engine::Random::Range(0, int(others.size())))];
  engine::Vec2 to = points[std::size_t(_duckPoint)]->transform().Position().xy();
  // The distance serves as the duration, so the duck swims one world unit a second however far the
  // point is: 3 units take 3 seconds.
  float seconds = engine::Vec2::Distance(d->transform().Position().xy(), to);
  KillDuckTweens();
  _duckTurn = TweenLocalRotation(*d, engine::Random::Range(-180.0f, 180.0f), seconds, engine::Ease::Linear);
  engine::Ref<WashHand> self(this);
  // Each arrival starts the next leg, so the duck goes on until its tweens are killed, the tap is
  // closed or no other point is left.
  _duckMove = TweenPosition(*d, to, seconds, engine::Ease::Linear).OnComplete(engine::WhileAlive(self, [](WashHand& w) {
    if (w.useWash) w.Swim();
  }));
}

bool WashHand::DuckSwimming() const { return _duckMove.IsActive(); }

void WashHand::KillDuckTweens() {
  _duckMove.Kill();
  _duckTurn.Kill();
}

void WashHand::DuckToRest() {
  // The tweens stop first, or their next step would pull the duck away from its rest place.
  KillDuckTweens();
  if (engine::Object* d = duck.Get()) {
    d->transform().SetLocalPosition(_rest.duck);
    d->transform().SetLocalRotation(0);
  }
}

// ---- Back to the bathroom.

void WashHand::OnBackButton() {
  // Unlike WaterOff, this puts everything at rest at once, with no drain to watch. The mode flags
  // are left to Show, which clears them at the next opening.
  KillDuckTweens();
  KillWaterTweens();
  AudioManager::Current().StopCache();
  _sinkSounding = false;
  DuckToRest();
  PawsToRest();
  TurnTap(0, 0);
  if (engine::Object* fall = particle.Get()) fall->SetActive(false);
  if (engine::Image* basin = water.Get()) {
    // The next fill grows from nothing, whereas a basin drained by the tap keeps 0.2 of its size.
    basin->transform().SetLocalScale({0, 0, 1});
    basin->color = engine::Color::White().WithAlpha(0);
  }
  for (BubbleList* pool : {&poolLeft, &poolRight})
    for (const auto& ref : *pool)
      if (FxBumble* b = ref.Get(); b && b->gameObject().activeSelf()) b->Hide();
}

void WashHand::PawsToRest() {
  // A squash stopped halfway would leave the paw small, so the full scale is set by hand below.
  _pawSquash.Kill();
  for (bool isLeft : {true, false}) {
    engine::Object* paw = Paw(isLeft);
    if (!paw) continue;
    paw->transform().SetLocalPosition(isLeft ? _rest.leftHand : _rest.rightHand);
    paw->transform().SetLocalRotation(isLeft ? _rest.leftAngle : _rest.rightAngle);
    paw->transform().SetLocalScale({1, 1, 1});
  }
  leftAngle = _rest.leftAngle;
  rightAngle = _rest.rightAngle;
}

}  // namespace Handwash
