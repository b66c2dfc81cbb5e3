/*
 * Runs the cat from frame to frame: Update first applies a carry, then the lock's safety timer,
 * then either counts down to the next thought or takes a step of the walk. StateContinue starts
 * the wait for a thought and StatePause ends it. The walk steps from _position, not from the
 * scene, so code that moves the cat has to keep both the same. Changing clothes also redraws the
 * dirt marks.
 */
#include "home/character/character.h"

#include <cmath>
#include <memory>

#include "framework/collision/shapes.h"
#include "framework/config/game_config.h"
#include "framework/loading/loading_manager.h"
#include "home/character/bubble.h"
#include "home/character/cat_links.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/skeleton/skeleton_graphic.h"
#include "platform/scene/world.h"

namespace Home {

using namespace cat_links;

std::string_view Character::StateName(State s) {
  switch (s) {
    case State::None: return "None";
    case State::Thought: return "Thought";
    case State::Move: return "Move";
    case State::Angry: return "Angry";
  }
  return "?";
}

void Character::Fields(engine::FieldVisitor& v) {
  v.Field("anim", anim);
  // The names stand in the order of State's values and match StateName, so a new state has to be
  // added in both places.
  v.Field("state", state, {"None", "Thought", "Move", "Angry"});
  v.Field("clamp", clamp);
  v.Field("starFx", starFx);
  v.Field("box", box);
  v.Field("bubble", bubble);
  v.Field("fxChilli", fxChilli);
  v.Field("dirtyBones", dirtyBones);
  v.Field("mouth", mouth);
  v.Field("mask", mask);
}

void Character::Awake() {
  // The place given by the scene becomes the home spot: walking and carrying are limited around
  // _origin, and BackToParent can return the cat to it.
  _origin = _position = WorldPosition();
  _target = _position;
  LoadingManager* loading = LoadingManager::Instance();
  if (!loading) return;
  engine::Ref<Character> self(*this);
  loading->AddCallBackLoadData(engine::WhileAlive(self, [](Character& c) { c.LoadData(); }));
  loading->AddCallBackEndLoading(engine::WhileAlive(self, [](Character& c) { c.EndLoading(); }));
  // Tells Start to leave both steps to the loading screen; LoadData must not run twice, as it
  // divides clamp.x in place.
  _hooked = true;
}

void Character::Start() {
  // Without a loading screen (a cat placed on its own) its loading steps run at its first frame.
  if (_hooked) return;
  LoadData();
  EndLoading();
}

void Character::OnDisable() {
  // Hidden mid-carry (a panel covers the home): the carry ends there.
  _pick = false;
}

void Character::OnDestroy() {
  // The animation state may outlive the cat, so the hook set in LoadData is taken off.
  if (anim && anim->state()) anim->state()->onEvent = nullptr;
}

void Character::LoadData() {
  float ratio = GameConfig::Instance ? GameConfig::Instance->RatioScaleScreen() : 1.0f;
  // A ratio of 1.25 cuts a reach of 5 to 4 on each side of the origin. The test keeps a zero ratio
  // from dividing.
  if (ratio > 0) clamp.x /= ratio;
  if (BoxColliderGraphic* b = box.Get()) {
    // The shape fits itself to a tall screen once; asking again does not shrink it twice.
    b->ApplyTallScreen(ratio);
    // Set after the fit, because it follows the height the box has by then: a height of 3 gives an
    // offset of 1.5.
    b->offset = {b->offset.x, b->size.y * 0.5f};
  }
  ResetDefaultAnim();
  if (IsTutorialPending()) PlayEatTutorial();
  if (anim && anim->state()) {
    anim->state()->onEvent = engine::WhileAlive(engine::Ref<Character>(*this),
                                                [](Character& c, engine::TrackEntry&, const engine::EventData& e) {
                                                  c.OnAnimationEvent(e.name);
                                                });
  }
}

void Character::EndLoading() {
  if (_start) {
    // Moved out and cleared before the call, so it runs once and may itself set a new start. It
    // replaces both the first thought wait and the greeting.
    Callback<> start = std::move(_start);
    _start = nullptr;
    start();
    return;
  }
  StateContinue();
  Sound(Need(StateType::Feeling) > 0.2f ? SoundType::HappyGreeting : SoundType::SadGreeting);
}

void Character::Update() {
  float dt = gameObject().world().FrameDelta();
  UpdateDrag();
  UpdateConfigWhenGameLocked();
  if (state == State::Thought) {
    if (_time > 0) {
      _time -= dt;
      // Fires once, on the frame the timer runs out; the test above then blocks it until _time is
      // set again.
      if (_time <= 0) Invoke(_complete);
    }
  } else if (state == State::Move) {
    float step = dt * kSpeed;
    float dx = _target.x - _position.x;
    // Frame steps summed in floats fall a hair short of the target; that hair is arrival.
    bool arrived = std::fabs(dx) <= step + kArrival;
    // With a step of 0.016, a cat at 1.00 bound for 1.01 lands on 1.01 instead of stepping past it
    // and turning back.
    _position.x = arrived ? _target.x : _position.x + (dx > 0 ? step : -step);
    SetWorldPosition(_position);
    if (arrived) {
      // StateContinue leaves the animation alone, so the looping walk has to be replaced by the
      // idle here.
      ResetDefaultAnim();
      StateContinue();
    }
  }
}

engine::Vec2 Character::MouthPosition() const {
  if (engine::Object* m = mouth.Get()) return m->transform().Position().xy();
  return _position.xy();
}

engine::Object* Character::Parent() const { return _parent.Get(); }

void Character::GoToRoom(engine::Object* parent, bool backToOrigin, bool isSkin) {
  // Stored first because BackToParent attaches to _parent. With a null parent the cat stays where
  // it is in the tree.
  _parent = parent ? engine::Ref<engine::Object>(*parent) : engine::Ref<engine::Object>();
  BackToParent(backToOrigin, false);
  if (backToOrigin) StateContinue();
  if (isSkin) SetSkin();
  else SetSkinInBath();
}

void Character::BackToParent(bool backToOrigin, bool playAnim) {
  if (engine::Object* parent = _parent.Get()) {
    AttachTo(*parent);
    gameObject().SetAsLastSibling();
  }
  if (backToOrigin) {
    // _origin is a world position, so it is applied after the change of parent.
    SetWorldPosition(_origin);
    _position = _origin;
  }
  if (playAnim) ResetDefaultAnim();
}

void Character::StatePause() {
  state = State::None;
  _animName.clear();
  _time = 0;
  ShowBubble(false);
  ResetDefaultAnim();
}

// Does nothing during the tutorial, so the state, the timer and the bubble stay as they were.
// Otherwise it restarts the wait from the beginning, even when one was running.
void Character::StateContinue() {
  if (GameManager::InTutorial()) return;
  state = State::Thought;
  _time = float(engine::Random::Range(3, 5));
  ShowBubble(false);
  _complete = engine::WhileAlive(engine::Ref<Character>(*this), [](Character& c) { c.NeedCheck(); });
}

// The order sets the priority: sickness hides tiredness, and tiredness hides the mood. Alertness
// 0.1 with Feeling 0.9 still gives idle_tired.
std::string Character::IdleAnimationName() const {
  if (IsSick()) return "idle_sick";
  if (Need(StateType::Alertness) < 0.2f) return "idle_tired";
  float feeling = Need(StateType::Feeling);
  if (feeling >= 0.5f) return "idle_happy";
  if (feeling >= 0.2f) return "idle_normal";
  return "idle_sad";
}

void Character::ResetDefaultAnim() {
  GameManager::Tutorial step = Step();
  // Outside the tutorial the needs choose the idle; during it only the step does, whatever the
  // needs are.
  if (step == GameManager::Tutorial::None) return Play(IdleAnimationName(), true);
  Play(step == GameManager::Tutorial::Sick ? "idle_sick" : "idle_tired", true);
}

void Character::Play(std::string_view name, bool loop, Callback<> then) {
  // Without a skeleton nothing plays and `then` never runs.
  if (!anim || !anim->state()) return;
  auto entry = anim->state()->SetAnimation(0, name, loop);
  if (!entry || !then) return;
  // A once-animation completes once; the callback is dropped with it if it is replaced first.
  auto done = std::make_shared<bool>(false);
  // The flag is shared, so copies of this callback still agree on whether it has run. The weak
  // look at the cat stops `then` from touching a destroyed one.
  entry->onComplete = [self = engine::Ref<Character>(*this), then = std::move(then), done](engine::TrackEntry& e) {
    if (*done || e.loop || !self.Get()) return;
    *done = true;
    then();
  };
}

std::string Character::CurrentAnimation() const {
  if (!anim || !anim->state()) return "";
  auto entry = anim->state()->GetCurrent(0);
  return entry ? entry->Name() : "";
}

void Character::SetSkin() {
  if (GameManager* gm = Game()) WearSkins(gm->FashionSkin());
  else WearSkins({GameManager::kBaseSkin});
}

void Character::SetSkinInBath() { WearSkins({"Ao_Nhatam/Bath", "Body/Body"}); }

void Character::WearSkins(const std::vector<std::string>& names) {
  engine::Skeleton* skeleton = anim ? anim->skeleton() : nullptr;
  if (skeleton) {
    // Built afresh each time from the names given, so a piece worn before but not named now comes
    // off.
    engine::Skin custom("custom");
    for (const auto& name : names) {
      if (const engine::Skin* s = skeleton->Data().FindSkin(name)) custom.AddSkin(*s);
      else engine::Log::Warning("Character: the cat has no skin " + name + "; left off");
    }
    skeleton->SetSkin(custom);
    // Resetting the slots takes the dirt marks off, so they are drawn again below.
    skeleton->SetSlotsToSetupPose();
  }
  if (GameManager::InTutorial()) ResetDirty();
  else SetDirty(Need(StateType::Dirty));
}

void Character::ShowBubble(bool visible) {
  if (Bubble* b = bubble.Get()) b->Show(visible);
}

void Character::AttachTo(engine::Object& parent) {
  // The engine's own world-position-keeping reparent reads a mirrored cat as turned half
  // round; the cat never turns, so only its world position is carried over.
  engine::Vec3 world = WorldPosition();
  // The world position is read before this call and written after it, since the new parent may
  // place the cat elsewhere.
  gameObject().SetParent(&parent, false);
  SetWorldPosition(world);
}

engine::Vec3 Character::WorldPosition() const { return transform().Position(); }

void Character::SetWorldPosition(engine::Vec3 p) { transform().SetPosition(p); }

}  // namespace Home
