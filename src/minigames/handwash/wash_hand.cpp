/*
 * Runs the sink's view from its showing to the reward: it resets the paws, lathers them while the
 * soap is held, measures them against the falling water and pays the coin. Each frame reads the
 * press state, then handles the soap, then the washing; the last two wait while
 * GameManager::IsAction is set. Lathering sets a flag per paw which the washing requires, and
 * washing sets the flags which the reward requires. The rest poses recorded at the first showing
 * are where the soap, the paws and the duck are put back.
 */
#include "minigames/handwash/wash_hand.h"

#include <string>

#include "core/game_manager.h"
#include "core/game_state.h"
#include "core/my_pref.h"
#include "framework/audio/audio_manager.h"
#include "framework/collision/collider_graphic.h"
#include "framework/object_tweens.h"
#include "framework/widgets/button_scale_animation.h"
#include "platform/base/random.h"
#include "platform/engine/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text.h"
#include "platform/tween/tween_manager.h"
#include "shared/sprite_size.h"

namespace Handwash {

namespace {

// The depth is dropped, since the soap, the colliders and the bubbles are matched in the plane
// only.
engine::Vec2 PointerWorld() {
  engine::Engine& eng = engine::Engine::Current();
  return eng.camera().ScreenToWorldPoint(eng.input().PointerPosition()).xy();
}

}  // namespace

void WashHand::Fields(engine::FieldVisitor& v) {
  v.Field("leftHand", leftHand);
  v.Field("rightHand", rightHand);
  v.Field("iconSoap", iconSoap);
  v.Field("soapNormal", soapNormal);
  v.Field("soapHeld", soapHeld);
  v.Field("duck", duck);
  v.Field("points", points);
  v.Field("particle", particle);
  v.Field("water", water);
  v.Field("leftHandDirty", leftHandDirty);
  v.Field("rightHandDirty", rightHandDirty);
  v.Field("leftStarFx", leftStarFx);
  v.Field("rightStarFx", rightStarFx);
  v.Field("bubbleTemplate", bubbleTemplate);
  v.Field("bumbles", bumbles);
  v.Field("minPosition", minPosition);
  v.Field("maxPosition", maxPosition);
  v.Field("characterMask", characterMask);
  v.Field("itemMask", itemMask);
  v.Field("tapButton", tapButton);
  v.Field("backButton", backButton);
  v.Field("coinText", coinText);
  v.Field("coinTarget", coinTarget);
}

void WashHand::Awake() {
  engine::Ref<WashHand> self(this);
  // A button the scene leaves unset is skipped, and its handler is then not hooked.
  if (ButtonScaleAnimation* tap = tapButton.Get())
    _tapClick = tap->OnClick().Listen(engine::WhileAlive(self, [](WashHand& w) { w.ButtonWash(); }));
  if (ButtonScaleAnimation* back = backButton.Get())
    _backClick = back->OnClick().Listen(engine::WhileAlive(self, [](WashHand& w) { w.OnBackButton(); }));
}

void WashHand::OnEnable() {
  // The view hangs in the bathroom beside what stands there (the cat among it): shown, it
  // draws over all of it.
  gameObject().SetAsLastSibling();
  Show();
}

// OnBackButton clears the sounding flag, so a view closed through its button is not put back a
// second time here.
void WashHand::OnDisable() {
  // Hidden with the tap running but not through the back button (the home left, a screen over
  // it): the sink's loop must not keep sounding in whatever comes next, and the view is put
  // back at rest as the back button would.
  if (_sinkSounding) OnBackButton();
}

void WashHand::Show() {
  useSoap = useWash = canDuckSwim = false;
  isSoapLeft = isSoapRight = isWashLeft = isWashRight = false;
  _wasPressed = false;
  instancePosition.reset();
  // Only a finished pair is kept. With the left paw washed and the right one not, both flags drop
  // to false and both dirt pictures return to full alpha.
  if (!(leftHandWashed && rightHandWashed)) {
    leftHandWashed = rightHandWashed = false;
    // A fade still running from the last showing would go on lowering the alpha that is set just
    // below.
    _leftDirt.Kill();
    _rightDirt.Kill();
    SetDirt(true, 1);
    SetDirt(false, 1);
  }
  _coins.Show(-1);
  // The rest poses are taken once, since a later showing may find things where a drag left them.
  if (_recorded) return;
  _recorded = true;
  RecordRest();
}

// The poses are local, so things go back relative to their parents. Only `position` takes a world
// point, because FollowSoap compares it with the finger.
void WashHand::RecordRest() {
  if (engine::Image* soap = iconSoap.Get()) {
    _rest.soap = soap->transform().LocalPosition();
    position = soap->transform().Position();
  }
  if (engine::Object* d = duck.Get()) _rest.duck = d->transform().LocalPosition();
  if (engine::Object* l = leftHand.Get()) {
    _rest.leftHand = l->transform().LocalPosition();
    _rest.leftAngle = l->transform().LocalRotation();
  }
  if (engine::Object* r = rightHand.Get()) {
    _rest.rightHand = r->transform().LocalPosition();
    _rest.rightAngle = r->transform().LocalRotation();
  }
  leftAngle = _rest.leftAngle;
  rightAngle = _rest.rightAngle;
}

void WashHand::Update() {
  bool pressed = engine::Engine::Current().input().Pressed();
  bool released = _wasPressed && !pressed;
  _wasPressed = pressed;
  if (GameManager::IsAction) return;
  // Dropping comes before following: DropSoap clears useSoap, so a soap just put back on its dish
  // is not pulled to the finger again in the same frame.
  if (released && useSoap) DropSoap();
  if (useSoap) FollowSoap();
  // Lathering works with the tap closed; the distances and the reward are looked at only while it
  // is open.
  if (!useWash) return;
  MeasureWater();
  CheckReward();
}

// ---- The soap.

void WashHand::ButtonSoap() {
  if (GameManager::IsAction) return;
  useSoap = true;
  // Lifted at once, so the press is answered in its own frame.
  if (engine::Image* soap = iconSoap.Get(); soap && !soapHeld.empty()) ShowSprite(*soap, soapHeld);
}

void WashHand::DropSoap() {
  // Cleared before the picture is looked up, so the soap is let go even when no image is set.
  useSoap = false;
  engine::Image* soap = iconSoap.Get();
  if (!soap) return;
  soap->transform().SetLocalPosition({_rest.soap.x, _rest.soap.y, 0});
  if (!soapNormal.empty()) ShowSprite(*soap, soapNormal);
}

void WashHand::FollowSoap() {
  engine::Vec2 finger = PointerWorld();
  mousePosition = {finger.x, finger.y, mousePosition.z};
  // A soap held still makes no more bubbles; the water goes on washing meanwhile.
  if (finger == position.xy()) return;
  // The finger's point is remembered whether or not a soap image is set, so lathering depends on
  // the pointer alone.
  position = {finger.x, finger.y, position.z};
  Soap(finger);
  if (engine::Image* soap = iconSoap.Get())
    soap->transform().SetPosition({finger.x, finger.y, soap->transform().LocalPosition().z});
}

void WashHand::Soap(engine::Vec2 at) {
  ColliderGraphic* hit = PhysicGraphic::FindCast(at, std::uint32_t(characterMask));
  if (!hit) return;
  bool isLeft = hit->id == "hand-left";
  if (!isLeft && hit->id != "hand-right") return;
  // Rubbing in one place leaves one bubble: the next needs a move of a whole unit.
  if (instancePosition && engine::Vec2::Distance(at, *instancePosition) < kBubbleSpacing) return;
  // Both paws share this point, so crossing from one to the other within a unit neither adds a
  // bubble nor marks the second paw as soaped. After a bubble at (0, 0), a touch at (0.6, 0) is
  // refused and one at (1, 0) counts.
  instancePosition = at;
  AddBubble(isLeft, at);
  AudioManager::Current().Play(SoundType::Soap);
  (isLeft ? isSoapLeft : isSoapRight) = true;
}

void WashHand::AddBubble(bool isLeft, engine::Vec2 at) {
  engine::Object* paw = Paw(isLeft);
  if (!paw) return;
  FxBumble* bubble = TakeBubble(isLeft ? poolLeft : poolRight, kBubblesPerPaw, [this, paw] { return MakeBubble(*paw); });
  if (!bubble) return;
  // With no pictures listed the bubble keeps the one it has, and no index is drawn from an empty
  // range.
  if (engine::Image* image = bubble->img.Get(); image && !bumbles.empty())
    ShowSprite(*image, bumbles[std::size_t(engine::Random::Range(0, int(bumbles.size())))]);
  bubble->transform().SetLocalRotation(float(engine::Random::Range(0, 360)));
  // A world point is set, not a local one, so the bubble appears under the finger however the paw
  // is turned.
  bubble->transform().SetPosition({at.x, at.y, 0});
}

FxBumble* WashHand::MakeBubble(engine::Object& paw) {
  FxBumble* source = bubbleTemplate.Get();
  if (!source) return nullptr;
  // The copy hangs under the paw, so the lather travels with it when it is dragged to the water.
  engine::Object* copy = gameObject().world().Instantiate(source->gameObject(), &paw);
  if (!copy) return nullptr;
  copy->SetActive(true);
  return copy->GetComponent<FxBumble>();
}

// ---- Washing and the reward.

void WashHand::MeasureWater() {
  engine::Object* fall = particle.Get();
  if (!fall) return;
  engine::Vec2 at = fall->transform().Position().xy();
  // Both distances are refreshed even for an unsoaped paw, as the dump reports them; a paw without
  // its point keeps the last value.
  for (bool isLeft : {true, false}) {
    engine::Object* paw = Paw(isLeft);
    engine::Object* point = paw ? paw->Child(0) : nullptr;
    if (!point) continue;
    // The limit itself still counts: a soaped paw at 4.5 units is washed, one at 4.6 is not yet.
    float distance = engine::Vec2::Distance(point->transform().Position().xy(), at);
    (isLeft ? leftDistance : rightDistance) = distance;
    // An unsoaped paw under the water stays dirty; a soaped one keeps sparkling while held there.
    if (distance <= kWashDistance && (isLeft ? isSoapLeft : isSoapRight)) WashPaw(isLeft);
  }
}

// Runs again in each frame a soaped paw stays within reach, so its parts guard against repeating:
// only active bubbles are disabled, the star is lit only when it is off, and the dirt starts to
// fade only once.
void WashHand::WashPaw(bool isLeft) {
  for (const auto& ref : isLeft ? poolLeft : poolRight)
    if (FxBumble* b = ref.Get(); b && b->gameObject().activeSelf()) b->Disable();
  if (engine::Object* star = (isLeft ? leftStarFx : rightStarFx).Get(); star && !star->activeSelf()) {
    star->SetActive(true);
    // The delayed call may outlive the star, so it keeps a Ref and looks the object up when it
    // fires.
    engine::Ref<engine::Object> ref(*star);
    engine::TweenManager::Current()
        .DelayedCall(kSparkleSeconds, [ref] {
          if (engine::Object* s = ref.Get()) s->SetActive(false);
        })
        .SetTarget(star);
  }
  bool& washed = isLeft ? leftHandWashed : rightHandWashed;
  (isLeft ? isWashLeft : isWashRight) = true;
  if (washed) return;
  // Set before the picture is looked up: a paw without a dirt image still counts for the reward,
  // which does not wait for the fade to end.
  washed = true;
  engine::Image* dirt = (isLeft ? leftHandDirty : rightHandDirty).Get();
  if (dirt) (isLeft ? _leftDirt : _rightDirt) = TweenImageAlpha(*dirt, 0, kDirtFadeSeconds, engine::kDefaultEase);
}

void WashHand::CheckReward() {
  DailyChores& chores = GameState::Current().Chores();
  if (!leftHandWashed || !rightHandWashed || !chores.IsHand()) return;
  // The day's chore done and its coin: one commit.
  const auto reward = MyPref::Transaction();
  // IsHand() means the washing is still owed. Clearing it also stops the next frame from paying
  // again, as the washed flags stay set. `reward` is a named local so that it lives across both
  // calls.
  chores.SetIsHand(false);
  PayCoin();
}

void WashHand::PayCoin() {
  // Saved before the coin flies: leaving the game mid-flight keeps it.
  Wallet& wallet = GameState::Current().Wallet();
  wallet.Add(LockedType::Coin, 1);
  // The balance is read after the coin is added, so the counter is given the new total: 8 for a
  // wallet that held 7.
  _coins.CountUp(wallet.Balance(LockedType::Coin), 1, {0, 0}, coinTarget.Get(), 1, CoinCounter::EffectFlight());
}

// ---- Helpers.

void WashHand::SetDirt(bool isLeft, float alpha) {
  if (engine::Image* dirt = (isLeft ? leftHandDirty : rightHandDirty).Get()) dirt->color.a = alpha;
}

engine::Object* WashHand::Paw(bool isLeft) const { return (isLeft ? leftHand : rightHand).Get(); }

// A part the scene lacks gives an empty Json instead of a number, so a missing paw can be told
// from one at height 0. Pairs list the left paw first.
engine::Json WashHand::DumpWashHand() const {
  engine::Json water = nullptr;
  // One number is enough for the scale, since filling, draining and resetting give x and y the
  // same value.
  if (const engine::Image* w = this->water.Get())
    water = {{"scale", w->transform().LocalScale().x}, {"alpha", w->color.a}};
  auto pawY = [](const engine::Object* paw) { return paw ? engine::Json(paw->transform().Position().y) : engine::Json(); };
  auto dirt = [](const engine::Image* d) { return d ? engine::Json(d->color.a) : engine::Json(); };
  const engine::Text* counter = coinText.Get();
  return {{"shown", gameObject().activeInHierarchy()},
          {"coinShown", counter ? engine::Json(counter->text) : engine::Json()},
          {"useSoap", useSoap},
          {"useWash", useWash},
          {"canDuckSwim", canDuckSwim},
          {"soaped", {isSoapLeft, isSoapRight}},
          {"washed", {leftHandWashed, rightHandWashed}},
          {"bubbles", {ShownBubbles(poolLeft), ShownBubbles(poolRight)}},
          {"made", {poolLeft.size(), poolRight.size()}},
          {"dirt", {dirt(leftHandDirty.Get()), dirt(rightHandDirty.Get())}},
          {"pawY", {pawY(leftHand.Get()), pawY(rightHand.Get())}},
          {"angle", {leftAngle, rightAngle}},
          {"distance", {leftDistance, rightDistance}},
          {"water", water},
          {"duckPoint", _duckPoint},
          {"duckSwimming", DuckSwimming()}};
}

}  // namespace Handwash
