#pragma once
// Keeps its object on a bone of the cat's skeleton, so the points the game measures from (the
// dirt marks, the mouth) move with the cat's animations, its carrying and its facing.
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/ref.h"

namespace engine {
class SkeletonGraphic;
class Skeleton;
}

class BoneFollower : public engine::Component {
 public:
  // Left unset, the nearest skeleton above the point: a template's points need no path to it.
  engine::Ref<engine::SkeletonGraphic> skeleton;
  std::string bone;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void LateUpdate() override;
  // Moves the object onto the bone now; false when the skeleton or the bone is missing.
  bool Follow();

 private:
  bool _warned = false;
  // The bone is looked up by name once per skeleton, not every frame.
  const engine::Skeleton* _posedFor = nullptr;
  int _boneIndex = -1;
};
