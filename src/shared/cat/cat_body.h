#pragma once
// A cat's body, for every scene that shows the cat: the skeleton wearing its clothes, the
// animations played by name on track 0 with a completion, the dirt marks and the points on its
// bones (the mouth, the marks), walking along its floor line to a point, facing, and being
// carried and put down. On its own it idles, walks where it is sent and comes down where it is
// dropped; a brain built on it (the home's Character) decides the rest through the hooks
// below. What it meets in its scene it learns through CatSurroundings. The animation names are
// a contract with assets/skeletons/cat.json.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/callback.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/input/pointer_event.h"
#include "platform/scene/ref.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_handle.h"
#include "shared/cat/dirt_mark.h"

namespace engine {
class Object;
class SkeletonGraphic;
}  // namespace engine
class BoxColliderGraphic;
class CatSurroundings;

class CatBody : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  static constexpr float kSpeed = 1;            // world units a second
  static constexpr float kLiftDistance = 0.1f;  // pointer travel that turns a press into a lift
  static constexpr float kFacingDistance = 0.2f;
  static constexpr float kDropSeconds = 0.3f;
  static constexpr float kItemDuration = 0.667f;  // a drop into a place
  static constexpr int kDirtMarks = 10;
  static constexpr float kArrival = 1e-4f;

  // Editor fields.
  engine::Ref<engine::SkeletonGraphic> anim;
  // How far the cat may go from its standing point: ±x along the floor, carried from half a y
  // below to a whole y above.
  engine::Vec2 clamp{5, 1};
  engine::Ref<BoxColliderGraphic> box;
  std::vector<engine::Ref<engine::Object>> dirtyBones;  // mark k sits at bone k - 1
  engine::Ref<engine::Object> mouth;
  std::int32_t mask = 1 << 10;  // the layers of the places' drop shapes

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The scene that answers for the cat, implemented by `owner`; forgotten when `owner` goes.
  // Without one the cat has no places and nothing to close.
  void SetSurroundings(engine::Component& owner, CatSurroundings& surroundings);
  CatSurroundings& Surroundings() const;

  // Plays on track 0; `then` runs when a once-animation completes (not if it is replaced).
  void Play(std::string_view name, bool loop, Callback<> then = nullptr);
  std::string CurrentAnimation() const;
  virtual std::string IdleAnimationName() const;
  virtual void ResetDefaultAnim();

  // Clothes: the wardrobe's, or the skins named; the marks are drawn again after either.
  void SetSkin();
  void WearSkins(const std::vector<std::string>& names);

  // Dirt marks.
  // How many marks a cleanliness (0..1) asks for.
  static int DirtMarkCount(float amount);
  void SetDirty(float amount);
  void ResetDirty();
  DirtMark GetDirtyId(engine::Vec2 point) const;
  void RemoveDirty(const std::vector<int>& ids);
  const std::vector<int>& DirtyIds() const { return _dirtyIds; }

  // Where food is dropped: the world x and y of `mouth`.
  engine::Vec2 MouthPosition() const;

  // The object the cat belongs to (its room): the cat goes back there as its last child, to
  // its standing point too with `backToOrigin`, and idles with `playAnim`.
  void BackToParent(bool backToOrigin, bool playAnim);
  engine::Object* Parent() const;

  // Walking: a press on the floor at the world `point` sends the cat along its floor line.
  virtual void WalkingToTarget(engine::Vec3 point);
  virtual bool IsWalking() const { return _walking; }

  // Carrying.
  void OnPointerDown(const engine::PointerEventData& e) override;
  void OnPointerUp(const engine::PointerEventData& e) override;
  void UpdateDrag();
  // Puts the cat into the place `item` over `duration` seconds; true when it went. A body on
  // its own goes into no place.
  virtual bool GoToItem(std::string_view item, float duration);
  void DropToFloor();

  // The named events of the cat's animations.
  virtual void OnAnimationEvent(std::string_view /*name*/) {}

  // Reads for the dump and tests.
  bool IsPicked() const { return _pick; }
  engine::Vec3 Origin() const { return _origin; }
  engine::Vec3 Position() const { return _position; }
  engine::Vec3 Target() const { return _target; }

 protected:
  // The loading screen's data and end steps (at the first frame without a loading screen).
  virtual void LoadData();
  virtual void EndLoading() {}
  // Each frame after the drag and before the walk.
  virtual void UpdateBrain(float /*dt*/) {}
  // Whether a press on the cat may take it up.
  virtual bool MayPick() const { return true; }
  // A carry takes the cat off its place: before the lift plays, and once the scene has closed
  // what the cat leaves.
  virtual void BeforeLift() {}
  virtual void AfterLift() {}
  // A press let go where it began, the cat never lifted; a plain body answers with its put-down sound.
  virtual void Tapped();
  // The drop has set the cat on the floor; a walk has arrived.
  virtual void Landed();
  virtual void Arrived();
  // After the clothes reset the slots: the marks for the present cleanliness.
  virtual void RedrawDirt();
  // Marks are about to be scrubbed off a cat that had some.
  virtual void MarksScrubbed() {}
  virtual std::string WalkAnimation() const { return "walk"; }
  virtual void StartWalking() { _walking = true; }
  // Where a carried cat may be held: from half a clamp below its standing point to a whole
  // clamp above it, a clamp either side; a scene's cat may keep to another area.
  virtual void CarryBounds(engine::Vec2& lo, engine::Vec2& hi) const;
  // Pointer travel that turns a carried cat to face the way it moves.
  virtual float FacingDistance() const { return kFacingDistance; }

  void Face(float newX, float referenceX);
  // One frame's walk of `_position` towards the target; true on arrival.
  bool StepWalk(float dt);
  void MoveTo(engine::Vec3 point, float duration, engine::Ease ease);
  void AttachTo(engine::Object& parent);
  void SetParentObject(engine::Object* parent);
  engine::Vec3 WorldPosition() const;
  void SetWorldPosition(engine::Vec3 p);

  engine::Vec3 _origin;
  engine::Vec3 _position;
  engine::Vec3 _target;

 private:
  void Lift();
  void DragTo(engine::Vec3 pointer);
  engine::Vec3 PointerWorld() const;
  engine::Vec3 ToWorld(engine::Vec2 screen) const;

  std::vector<int> _dirtyIds;
  engine::Ref<engine::Object> _parent;
  engine::Ref<engine::Component> _surroundingsOwner;
  CatSurroundings* _surroundings = nullptr;
  engine::Vec3 _mousePosition;
  engine::Vec3 _originMousePosition;
  engine::Vec3 _lastMousePosition;
  float _deltaX = 0;
  float _deltaY = 0;
  bool _pick = false;
  bool _lifted = false;   // this carry has lifted the cat off its place
  bool _walking = false;  // the body's own walk, for a cat without a brain
  bool _hooked = false;   // the loading screen runs its loading steps
  engine::TweenHandle _moveTween;
};
