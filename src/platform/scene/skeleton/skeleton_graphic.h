#pragma once
// Skeletal animations on scene objects: SkeletonGraphic in a canvas (the home cat, the
// wardrobe preview), SkeletonAnimation in the world (the jumping cat, germs). Each plays on its
// own every frame with the game's frame time; the game sets animations on its state.
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/scene/skeleton/skeleton_player.h"
#include "platform/scene/ui/graphic.h"
#include "platform/scene/world.h"

namespace engine {

template <class Base>
class SkeletonHost : public Base {
 public:
  SkeletonPlayer player;

  void Awake() override {
    if (player.skeletonName.empty()) {
      Log::Warning("Skeleton component without a skeleton name on " + this->gameObject().Path());
      return;
    }
    player.Init(this->gameObject().world().LoadSkeleton(player.skeletonName));
  }
  void Update() override { player.Advance(this->gameObject().world().FrameDelta()); }

  engine::AnimationState* state() { return player.state(); }
  engine::Skeleton* skeleton() { return player.skeleton(); }
  std::vector<SkeletonDrawItem> DrawItems() const { return player.WorldDrawList(this->transform().WorldMatrix()); }
  Vec2 BoneWorldPosition(std::string_view bone) const {
    return player.BoneWorld(this->transform().WorldMatrix(), bone);
  }
  Vec2 BoneWorldPosition(int boneIndex) const { return player.BoneWorld(this->transform().WorldMatrix(), boneIndex); }
  // The index of a bone for the overload above; -1 when the skeleton or the bone is missing.
  int FindBoneIndex(std::string_view bone) const { return player.data() ? player.data()->FindBoneIndex(bone) : -1; }
};

class SkeletonGraphic : public SkeletonHost<Graphic> {
 public:
  // Above 0, presses land only on the pictures of the pose drawn, each in an ellipse this
  // fraction of its size, not on the whole rectangle: a body standing in front of furniture
  // leaves the furniture beside it pressable.
  float hitDrawn = 0;
  // Pictures that take no press, by a part of their path: sparse ones (a trail of dots) whose
  // ellipse would reach over what shows between them.
  std::vector<std::string> hitIgnore;
  // Pointed pictures (ears), by a part of their path, that take presses only in their middle.
  std::vector<std::string> hitNarrow;
  static constexpr float kNarrow = 0.75f;

  SkeletonGraphic() { raycastTarget = false; }
  void Fields(FieldVisitor& v) override {
    Graphic::Fields(v);
    v.Field("hitDrawn", hitDrawn);
    v.Field("hitIgnore", hitIgnore);
    v.Field("hitNarrow", hitNarrow);
    player.Fields(v);
  }
  bool HitTest(Vec2 world) const override;
  bool HitBounds(Vec2& lo, Vec2& hi) const override;

 private:
  // The fraction of the picture's size its hit ellipse has; 0 for none.
  float HitFraction(const SkeletonDrawItem& item) const;
};

class SkeletonAnimation : public SkeletonHost<Component> {
 public:
  void Fields(FieldVisitor& v) override { player.Fields(v); }
};

}  // namespace engine
