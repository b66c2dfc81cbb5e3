#include "home/character/bone_follower.h"

#include "platform/base/log.h"
#include "platform/scene/skeleton/skeleton_graphic.h"

namespace Home {

void BoneFollower::Fields(engine::FieldVisitor& v) {
  v.Field("skeleton", skeleton);
  v.Field("bone", bone);
}

void BoneFollower::LateUpdate() { Follow(); }

bool BoneFollower::Follow() {
  engine::SkeletonGraphic* graphic = skeleton.Get();
  engine::Skeleton* posed = graphic ? graphic->skeleton() : nullptr;
  if (!posed || !posed->FindBone(bone)) {
    // Left where the scene put it, which is still a fair place to measure from.
    if (!_warned) engine::Log::Warning("BoneFollower: no bone " + bone + " to follow on " + gameObject().Path());
    _warned = true;
    return false;
  }
  engine::Vec2 p = graphic->BoneWorldPosition(bone);
  transform().SetPosition({p.x, p.y, transform().Position().z});
  return true;
}

}  // namespace Home
