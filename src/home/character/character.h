#pragma once
// The cat of the home: it idles in the mood its needs give it, now and then thinks of a need
// (a bubble), walks where the floor is pressed, can be carried and dropped onto the floor, the
// bathtub, the toilet or the bed, wears its clothes and shows its dirt marks. Animations play
// on track 0 by name; the names are a contract with assets/skeletons/cat.json.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/food.h"
#include "framework/callback.h"
#include "home/character/dirty.h"
#include "platform/base/json.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/input/pointer_event.h"
#include "platform/scene/ref.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_handle.h"
#include "home/character/bubble.h"

namespace engine {
class Object;
class SkeletonGraphic;
class TrackEntry;
}  // namespace engine
class BoxColliderGraphic;

namespace Home {

class Character : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IPointerClickHandler {
 public:
  enum class State : std::int32_t { None = 0, Thought = 1, Move = 2, Angry = 3 };
  enum class AngryState : std::int32_t { Sick = 0, Toilet = 1, Sleep = 2 };
  static std::string_view StateName(State s);

  static constexpr float kSpeed = 1;            // world units a second
  static constexpr float kLiftDistance = 0.1f;  // pointer travel that turns a press into a lift
  static constexpr float kFacingDistance = 0.2f;
  static constexpr float kSafetyRelease = 5;    // seconds of plain idling under a stuck lock
  static constexpr float kItemDuration = 0.667f;
  static constexpr int kDirtMarks = 10;
  static constexpr float kToiletDirty = 20;
  static constexpr float kArrival = 1e-4f;

  // Editor fields.
  engine::Ref<engine::SkeletonGraphic> anim;
  State state = State::None;
  engine::Vec2 clamp{5, 1};
  engine::Ref<engine::Object> starFx;
  engine::Ref<BoxColliderGraphic> box;
  engine::Ref<Bubble> bubble;
  engine::Ref<engine::Object> fxChilli;
  std::vector<engine::Ref<engine::Object>> dirtyBones;  // mark k sits at bone k - 1
  engine::Ref<engine::Object> mouth;
  std::int32_t mask = 1 << 10;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Where food is dropped: the world x and y of `mouth`.
  engine::Vec2 MouthPosition() const;

  // Rooms.
  void GoToRoom(engine::Object* parent, bool backToOrigin, bool isSkin);
  void BackToParent(bool backToOrigin, bool playAnim);

  // The thought cycle.
  void StatePause();
  void StateContinue();

  // Idle animation.
  std::string IdleAnimationName() const;
  void ResetDefaultAnim();

  // Clothes.
  void SetSkin();
  void SetSkinInBath();

  // Walking and carrying.
  void WalkingToTarget(engine::Vec3 point);
  void OnPointerDown(const engine::PointerEventData& e) override;
  void OnPointerUp(const engine::PointerEventData& e) override;
  void OnPointerClick(const engine::PointerEventData& e) override;
  void PointerClick();
  bool GoToItem(std::string_view item, float duration);
  void DropToFloor();
  void UpdateDrag();
  void UpdateConfigWhenGameLocked();

  // Short reactions.
  void Giggle();
  void Relax();
  void Mouth(bool open);
  void Taste(bool active);
  // Eating.
  void Eating(FoodType type, int ability);
  void EatDefault(std::string_view animationName);
  void EatChilli(std::string_view animationName);
  void Sleeping(bool isSleeping);
  void ActiveStarFx();

  // Thoughts and refusals.
  void Angry(AngryState angryState, bool isContinue);
  void StateGoToRoom();

  // Dirt marks.
  void SetDirty(float amount);
  void ResetDirty();
  Home::Dirty GetDirtyId(engine::Vec2 point) const;
  void RemoveDirty(const std::vector<int>& ids);
  // How many marks a cleanliness (0..1) asks for.
  static int DirtMarkCount(float amount);
  const std::vector<int>& DirtyIds() const { return _dirtyIds; }

  // The animation events of the cat's skeleton.
  void OnAnimationEvent(std::string_view name);

  // Replaces the greeting when loading ends (the tutorial's own greeting).
  void SetStart(Callback<> start) { _start = std::move(start); }
  void SetOnBack(Callback<> onBack) { _onBack = std::move(onBack); }

  // The tutorial.
  void PlayEatTutorial();
  void PlayBathRoomTutorial();
  void PlayPickTutorial();
  void PlaySleepTutorial();
  // The saved mark asks for the tutorial.
  static bool IsTutorialPending();
  // Ends a tutorial whose overlay never came, as if it had been finished.
  void AbandonTutorial();

  // Reads for the dump and tests.
  std::string CurrentAnimation() const;
  const std::string& AnimName() const { return _animName; }
  float TimeLeft() const { return _time; }
  bool IsPicked() const { return _pick; }
  engine::Vec3 Origin() const { return _origin; }
  engine::Vec3 Position() const { return _position; }
  engine::Vec3 Target() const { return _target; }
  engine::Object* Parent() const;
  engine::Json DumpCat() const;

 private:
  void LoadData();
  void EndLoading();
  // The tutorial's hooks in the cat's own steps (the drop, the toilet and the bed).
  void HideTutorialHand();
  void PointAgainAfterDrop();
  void SleepAfterToilet();
  void PointAtLamp();
  // Plays on track 0; `then` runs when a once-animation completes (not if it is replaced).
  void Play(std::string_view name, bool loop, Callback<> then = nullptr);
  void Face(float newX, float referenceX);
  void WearSkins(const std::vector<std::string>& names);
  void NeedCheck();
  void ShowThought(std::string_view animation, Bubble::BubbleType icon);
  void EndThought();
  void Sleepy();
  bool GoToBath(float duration);
  bool GoToToilet(float duration);
  bool GoToBed(float duration);
  void FinishToilet();
  void MoveTo(engine::Vec3 point, float duration, engine::Ease ease);
  void OnLift();
  engine::Vec3 PointerWorld() const;
  engine::Vec3 WorldPosition() const;
  void SetWorldPosition(engine::Vec3 p);
  void AttachTo(engine::Object& parent);
  void ShowBubble(bool visible);
  // The eating animation the needs before a meal ask for.
  static std::string EatingAnimation();
  // After a meal: the mood the needs now give, then the idle.
  void AfterMeal();

  std::vector<int> _dirtyIds;
  engine::Ref<engine::Object> _parent;
  engine::Vec3 _origin;
  engine::Vec3 _position;
  engine::Vec3 _mousePosition;
  engine::Vec3 _originMousePosition;
  engine::Vec3 _lastMousePosition;
  engine::Vec3 _target;
  float _deltaX = 0;
  float _deltaY = 0;
  bool _pick = false;
  float _time = 0;
  Callback<> _complete;
  Callback<> _start;
  Callback<> _onBack;
  std::string _animName;
  float _timeConfig = kSafetyRelease;
  bool _hooked = false;  // the loading screen runs its loading steps
  bool _lifted = false;  // this carry has lifted the cat off its place
  engine::TweenHandle _moveTween;
};

}  // namespace Home
