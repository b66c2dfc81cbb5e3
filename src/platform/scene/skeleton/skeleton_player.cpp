/*
 * Owns one skeleton instance and its animation state, both created by Init from shared data.
 * Advance moves the state's time on and applies it to the skeleton; the draw list and bone queries
 * then read that pose and map it through the local matrix into the world. Before a successful
 * Init, Advance does nothing and the queries return fallbacks.
 */
#include "platform/scene/skeleton/skeleton_player.h"

#include "platform/base/log.h"

namespace engine {

void SkeletonPlayer::Fields(FieldVisitor& v) {
  v.Field("skeleton", skeletonName);
  v.Field("skin", initialSkin);
  v.Field("animation", startingAnimation);
  v.Field("loop", startingLoop);
  v.Field("timeScale", timeScale);
  v.Field("scale", scale);
  v.Field("flipX", flipX);
  v.Field("color", tint);
}

bool SkeletonPlayer::Init(std::shared_ptr<const SkeletonData> data) {
  // A repeated call keeps the existing skeleton and ignores the new data.
  if (skeleton_) return true;
  data_ = std::move(data);
  if (!data_) return false;
  skeleton_ = std::make_unique<Skeleton>(data_);
  state_ = std::make_unique<AnimationState>(data_);
  if (!initialSkin.empty() && !skeleton_->SetSkin(initialSkin))
    Log::Warning("Skeleton " + skeletonName + " has no skin " + initialSkin);
  skeleton_->SetSlotsToSetupPose();
  if (!startingAnimation.empty()) state_->SetAnimation(0, startingAnimation, startingLoop);
  // Applied at once, so the skeleton is posed even before the first Advance.
  state_->Apply(*skeleton_);
  return true;
}

void SkeletonPlayer::Advance(float dt) {
  if (!state_) return;
  state_->Update(dt * timeScale);
  state_->Apply(*skeleton_);
}

// Only x is mirrored: scale 0.5 with flipX gives (-0.5, 0.5).
Affine2 SkeletonPlayer::LocalMatrix() const { return Affine2::Make({0, 0}, 0, {flipX ? -scale : scale, scale}); }

std::vector<SkeletonDrawItem> SkeletonPlayer::WorldDrawList(const Affine2& world) const {
  if (!skeleton_) return {};
  auto items = BuildDrawList(*skeleton_);
  Affine2 m = world * LocalMatrix();
  for (auto& it : items) {
    it.transform = m * it.transform;
    it.color = {it.color.r * tint.r, it.color.g * tint.g, it.color.b * tint.b, it.color.a * tint.a};
  }
  return items;
}

Vec2 SkeletonPlayer::BoneWorld(const Affine2& world, std::string_view bone) const {
  if (!skeleton_) return world.Apply({0, 0});
  auto p = skeleton_->BoneWorldPosition(bone);
  // An unknown bone falls back to the skeleton's origin, which is the object's own origin because
  // LocalMatrix has no offset.
  return (world * LocalMatrix()).Apply(p.value_or(Vec2{0, 0}));
}

Vec2 SkeletonPlayer::BoneWorld(const Affine2& world, int boneIndex) const {
  if (!skeleton_ || boneIndex < 0 || boneIndex >= static_cast<int>(skeleton_->bones.size())) return world.Apply({0, 0});
  return (world * LocalMatrix()).Apply(skeleton_->bones[static_cast<size_t>(boneIndex)].WorldPosition());
}

}  // namespace engine
