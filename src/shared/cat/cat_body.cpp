#include "shared/cat/cat_body.h"

#include <memory>

#include "core/game_state.h"
#include "framework/collision/shapes.h"
#include "framework/config/game_config.h"
#include "framework/loading/loading_manager.h"
#include "platform/base/log.h"
#include "platform/scene/skeleton/skeleton_graphic.h"
#include "platform/scene/world.h"
#include "shared/cat/cat_surroundings.h"

namespace {

// The surroundings of a cat whose scene gave it none: no places, nothing to close.
CatSurroundings& Nowhere() {
  static CatSurroundings nowhere;
  return nowhere;
}

}  // namespace

void CatBody::Fields(engine::FieldVisitor& v) {
  v.Field("anim", anim);
  v.Field("clamp", clamp);
  v.Field("box", box);
  v.Field("dirtyBones", dirtyBones);
  v.Field("mouth", mouth);
  v.Field("mask", mask);
}

void CatBody::Awake() {
  _origin = _position = WorldPosition();
  _target = _position;
  LoadingManager* loading = LoadingManager::Instance();
  if (!loading) return;
  engine::Ref<CatBody> self(*this);
  loading->AddCallBackLoadData(engine::WhileAlive(self, [](CatBody& c) { c.LoadData(); }));
  loading->AddCallBackEndLoading(engine::WhileAlive(self, [](CatBody& c) { c.EndLoading(); }));
  _hooked = true;
}

void CatBody::Start() {
  // Without a loading screen (a cat placed on its own) its loading steps run at its first frame.
  if (_hooked) return;
  LoadData();
  EndLoading();
}

void CatBody::OnDisable() {
  // Hidden mid-carry (a panel covers the scene): the carry ends there.
  _pick = false;
}

void CatBody::OnDestroy() {
  if (anim && anim->state()) anim->state()->onEvent = nullptr;
}

void CatBody::SetSurroundings(engine::Component& owner, CatSurroundings& surroundings) {
  _surroundingsOwner = owner;
  _surroundings = &surroundings;
}

CatSurroundings& CatBody::Surroundings() const {
  return _surroundings && _surroundingsOwner ? *_surroundings : Nowhere();
}

void CatBody::LoadData() {
  float ratio = GameConfig::Instance ? GameConfig::Instance->RatioScaleScreen() : 1.0f;
  if (ratio > 0) clamp.x /= ratio;
  if (BoxColliderGraphic* b = box.Get()) {
    // The shape fits itself to a tall screen once; asking again does not shrink it twice.
    b->ApplyTallScreen(ratio);
    b->offset = {b->offset.x, b->size.y * 0.5f};
  }
  ResetDefaultAnim();
  if (anim && anim->state()) {
    anim->state()->onEvent = engine::WhileAlive(engine::Ref<CatBody>(*this),
                                                [](CatBody& c, engine::TrackEntry&, const engine::EventData& e) {
                                                  c.OnAnimationEvent(e.name);
                                                });
  }
}

void CatBody::Update() {
  float dt = gameObject().world().FrameDelta();
  UpdateDrag();
  UpdateBrain(dt);
  if (IsWalking() && StepWalk(dt)) Arrived();
}

std::string CatBody::IdleAnimationName() const { return "idle_normal"; }

void CatBody::ResetDefaultAnim() { Play(IdleAnimationName(), true); }

void CatBody::Play(std::string_view name, bool loop, Callback<> then) {
  if (!anim || !anim->state()) return;
  auto entry = anim->state()->SetAnimation(0, name, loop);
  if (!entry || !then) return;
  // A once-animation completes once; the callback is dropped with it if it is replaced first.
  auto done = std::make_shared<bool>(false);
  entry->onComplete = [self = engine::Ref<CatBody>(*this), then = std::move(then), done](engine::TrackEntry& e) {
    if (*done || e.loop || !self.Get()) return;
    *done = true;
    then();
  };
}

std::string CatBody::CurrentAnimation() const {
  if (!anim || !anim->state()) return "";
  auto entry = anim->state()->GetCurrent(0);
  return entry ? entry->Name() : "";
}

void CatBody::SetSkin() { WearSkins(GameState::Current().Wardrobe().FashionSkin()); }

void CatBody::WearSkins(const std::vector<std::string>& names) {
  engine::Skeleton* skeleton = anim ? anim->skeleton() : nullptr;
  if (skeleton) {
    engine::Skin custom("custom");
    _wears.clear();
    for (const auto& name : names) {
      if (const engine::Skin* s = skeleton->Data().FindSkin(name)) {
        custom.AddSkin(*s);
        _wears.push_back(name);
      } else {
        engine::Log::Warning("Character: the cat has no skin " + name + "; left off");
      }
    }
    skeleton->SetSkin(custom);
    // Resetting the slots takes the dirt marks off, so they are drawn again below.
    skeleton->SetSlotsToSetupPose();
  }
  RedrawDirt();
}

void CatBody::RedrawDirt() { SetDirty(GameState::Current().Needs().Fraction(StateType::Dirty)); }

engine::Vec2 CatBody::MouthPosition() const {
  if (engine::Object* m = mouth.Get()) return m->transform().Position().xy();
  return _position.xy();
}

engine::Object* CatBody::Parent() const { return _parent.Get(); }

void CatBody::SetParentObject(engine::Object* parent) {
  _parent = parent ? engine::Ref<engine::Object>(*parent) : engine::Ref<engine::Object>();
}

void CatBody::BackToParent(bool backToOrigin, bool playAnim) {
  if (engine::Object* parent = _parent.Get()) {
    AttachTo(*parent);
    gameObject().SetAsLastSibling();
  }
  if (backToOrigin) {
    SetWorldPosition(_origin);
    _position = _origin;
  }
  if (playAnim) ResetDefaultAnim();
}

void CatBody::AttachTo(engine::Object& parent) {
  // The engine's own world-position-keeping reparent reads a mirrored cat as turned half
  // round; the cat never turns, so only its world position is carried over.
  engine::Vec3 world = WorldPosition();
  gameObject().SetParent(&parent, false);
  SetWorldPosition(world);
}

engine::Vec3 CatBody::WorldPosition() const { return transform().Position(); }

void CatBody::SetWorldPosition(engine::Vec3 p) { transform().SetPosition(p); }
