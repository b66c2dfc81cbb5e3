#include "shared/cat/bone_follower.h"

#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/skeleton/skeleton_graphic.h"

void BoneFollower::Fields(engine::FieldVisitor& v) {
  v.Field("skeleton", skeleton);
  v.Field("bone", bone);
}

void BoneFollower::Awake() {
  if (skeleton) return;
  engine::Object* above = gameObject().parent();
  if (engine::SkeletonGraphic* found = above ? above->GetComponentInParent<engine::SkeletonGraphic>() : nullptr) skeleton = *found;
}

void BoneFollower::LateUpdate() { Follow(); }

bool BoneFollower::Follow() {
  engine::SkeletonGraphic* graphic = skeleton.Get();
  engine::Skeleton* posed = graphic ? graphic->skeleton() : nullptr;
  if (posed != _posedFor) {
    _posedFor = posed;
    _boneIndex = posed ? graphic->FindBoneIndex(bone) : -1;
  }
  if (_boneIndex < 0) {
    // Left where the scene put it, which is still a fair place to measure from.
    if (!_warned) engine::Log::Warning("BoneFollower: no bone " + bone + " to follow on " + gameObject().Path());
    _warned = true;
    return false;
  }
  engine::Vec2 p = graphic->BoneWorldPosition(_boneIndex);
  engine::Vec3 now = transform().Position();
  // Setting an unchanged position would still mark the object's layout for recomputing.
  if (now.x != p.x || now.y != p.y) transform().SetPosition({p.x, p.y, now.z});
  return true;
}
