#pragma once
// The cat of the hospital's hall: the shared body with a smaller repertoire than the home's. It
// wears the skins the scene names (not the wardrobe), shows the dirt marks of its cleanliness
// once as it comes in, walks to where the floor is tapped when that is far enough, and is carried
// about inside the hall's area and set down on the floor.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/json.h"
#include "shared/cat/cat_body.h"

namespace Hospital {

class Character : public CatBody {
 public:
  enum class State : std::int32_t { None = 0, Move = 1 };
  static std::string_view StateName(State s);

  // A tap nearer than this across leaves the cat where it is.
  static constexpr float kShortestWalk = 1.5f;
  static constexpr float kFacing = 0.1f;
  // The carry area: less far to the right than to the left, and a third as far down as up.
  static constexpr float kRightShare = 1.4f;
  static constexpr float kDownShare = 3;

  // Editor fields, besides the body's (its clamp is 7 across and 4 up).
  std::vector<std::string> skins{"Body/Body"};
  State state = State::None;

  Character() { clamp = {7, 4}; }

  void Fields(engine::FieldVisitor& v) override;

  void ResetDefaultAnim() override;
  void WalkingToTarget(engine::Vec3 point) override;
  bool IsWalking() const override { return state == State::Move; }
  void OnPointerDown(const engine::PointerEventData& e) override;

  engine::Json DumpCat() const;

 protected:
  void LoadData() override;
  bool MayPick() const override;
  void Arrived() override;
  void StartWalking() override { state = State::Move; }
  void CarryBounds(engine::Vec2& lo, engine::Vec2& hi) const override;
  float FacingDistance() const override { return kFacing; }
};

}  // namespace Hospital
