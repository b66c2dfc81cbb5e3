#pragma once
// A posed, animated skeleton placed on an object: the shared part of the UI skeleton
// (SkeletonGraphic) and the world one (SkeletonAnimation). `scale` maps skeleton units to the
// object's local units; a negative x scale (flipX) mirrors the cat to face the other way.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/fields.h"
#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/draw_list.h"
#include "platform/skeleton/skeleton.h"

namespace engine {

class SkeletonPlayer {
 public:
  std::string skeletonName;  // assets/skeletons/NAME.json
  std::string initialSkin;   // empty: the default skin only
  std::string startingAnimation;
  bool startingLoop = true;
  float timeScale = 1;
  float scale = 1;
  bool flipX = false;
  Color tint = Color::White();

  void Fields(FieldVisitor& v);
  // Takes the shared data and poses the setup; false (with a warning) when there is none.
  bool Init(std::shared_ptr<const SkeletonData> data);
  void Advance(float dt);
  bool Valid() const { return skeleton_ != nullptr; }

  Skeleton* skeleton() { return skeleton_.get(); }
  AnimationState* state() { return state_.get(); }
  const std::shared_ptr<const SkeletonData>& data() const { return data_; }

  // Skeleton space to the object's local space.
  Affine2 LocalMatrix() const;
  // Draw items in world space for an object whose world matrix is `world`.
  std::vector<SkeletonDrawItem> WorldDrawList(const Affine2& world) const;
  // A bone's position in world space.
  Vec2 BoneWorld(const Affine2& world, std::string_view bone) const;
  // The same for a bone found once by `FindBoneIndex` of the data: no name lookup a frame.
  Vec2 BoneWorld(const Affine2& world, int boneIndex) const;

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
};

}  // namespace engine
