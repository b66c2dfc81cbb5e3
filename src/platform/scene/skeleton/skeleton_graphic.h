#pragma once
// A skeletal animation drawn in a canvas (the home cat, the wardrobe preview). It plays on its
// own every frame with the game's frame time; the game sets animations on its state.
#include "platform/scene/skeleton/skeleton_player.h"
#include "platform/scene/ui/graphic.h"

namespace engine {

class SkeletonGraphic : public Graphic {
 public:
  SkeletonPlayer player;

  SkeletonGraphic() { raycastTarget = false; }
  void Load(const FieldReader& f) override {
    Graphic::Load(f);
    player.Load(f);
  }
  void Awake() override;
  void Update() override;

  engine::AnimationState* state() { return player.state(); }
  engine::Skeleton* skeleton() { return player.skeleton(); }
  std::vector<SkeletonDrawItem> DrawItems() const { return player.WorldDrawList(transform().WorldMatrix()); }
  Vec2 BoneWorldPosition(std::string_view bone) const { return player.BoneWorld(transform().WorldMatrix(), bone); }
};

// The same in the world, outside any canvas (the jumping cat, germs).
class SkeletonAnimation : public Component {
 public:
  SkeletonPlayer player;

  void Load(const FieldReader& f) override { player.Load(f); }
  void Awake() override;
  void Update() override;

  engine::AnimationState* state() { return player.state(); }
  engine::Skeleton* skeleton() { return player.skeleton(); }
  std::vector<SkeletonDrawItem> DrawItems() const { return player.WorldDrawList(transform().WorldMatrix()); }
  Vec2 BoneWorldPosition(std::string_view bone) const { return player.BoneWorld(transform().WorldMatrix(), bone); }
};

}  // namespace engine
