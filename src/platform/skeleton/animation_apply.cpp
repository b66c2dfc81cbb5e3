/*
 * Poses a skeleton from an animation at a given time and can put the touched parts back to their
 * setup pose. ApplyAnimation walks the bone and slot timelines, and ResetAnimatedToSetup walks the
 * same ones, so it must be given the animation that was applied. A channel without keys is left
 * alone by both. Flags on each slot remember whether its colour or attachment came from an
 * animation.
 */
#include "platform/skeleton/animation_apply.h"

namespace engine {

namespace {

// With 3 bones, 0 to 2 pass while -1 and 3 fail; the callers skip such a timeline and go on with
// the rest.
bool ValidIndex(int i, std::size_t size) { return i >= 0 && std::size_t(i) < size; }

// Each value is worked out from the setup pose, not from the bone's present one, so applying the
// same time twice does not add up. A setup rotation of 30 with a sampled 15 gives 45 each time; a
// setup scale of 2 with a factor of 0.5 gives 1.
void ApplyBone(const BoneTimeline& timeline, Bone& bone, float time) {
  const BoneData& setup = *bone.data;
  if (!timeline.rotate.empty()) bone.rotation = setup.rotation + SampleFloat(timeline.rotate, time, 0);
  if (!timeline.translate.empty()) {
    Vec2 offset = SampleVec2(timeline.translate, time, {0, 0});
    bone.x = setup.x + offset.x;
    bone.y = setup.y + offset.y;
  }
  if (!timeline.scale.empty()) {
    Vec2 factor = SampleVec2(timeline.scale, time, {1, 1});
    bone.scaleX = setup.scaleX * factor.x;
    bone.scaleY = setup.scaleY * factor.y;
  }
}

void ApplySlot(const SlotTimeline& timeline, Skeleton& skeleton, Slot& slot, float time) {
  if (!timeline.color.empty()) {
    slot.color = SampleColor(timeline.color, time, slot.data->color);
    slot.colorFromAnimation = true;
  }
  if (!timeline.attachment.empty()) {
    int k = KeyIndexAt(timeline.attachment, time);
    // A negative index means no key applies at this time, so the setup attachment is used.
    const std::string& name = k < 0 ? slot.data->attachment : timeline.attachment[k].name;
    // Resolving on every frame would be wasted work when nothing changes.
    if (name != slot.attachmentName || !slot.attachmentFromAnimation) skeleton.ShowAttachment(slot, name);
    slot.attachmentFromAnimation = true;
  }
}

}  // namespace

void ApplyAnimation(const AnimationData& animation, Skeleton& skeleton, float time) {
  for (const BoneTimeline& timeline : animation.bones) {
    if (!ValidIndex(timeline.bone, skeleton.bones.size())) continue;
    ApplyBone(timeline, skeleton.bones[timeline.bone], time);
  }
  for (const SlotTimeline& timeline : animation.slots) {
    if (!ValidIndex(timeline.slot, skeleton.slots.size())) continue;
    ApplySlot(timeline, skeleton, skeleton.slots[timeline.slot], time);
  }
}

void ResetAnimatedToSetup(const AnimationData& animation, Skeleton& skeleton) {
  for (const BoneTimeline& timeline : animation.bones) {
    if (!ValidIndex(timeline.bone, skeleton.bones.size())) continue;
    Bone& bone = skeleton.bones[timeline.bone];
    const BoneData& setup = *bone.data;
    if (!timeline.rotate.empty()) bone.rotation = setup.rotation;
    if (!timeline.translate.empty()) {
      bone.x = setup.x;
      bone.y = setup.y;
    }
    if (!timeline.scale.empty()) {
      bone.scaleX = setup.scaleX;
      bone.scaleY = setup.scaleY;
    }
  }
  for (const SlotTimeline& timeline : animation.slots) {
    if (!ValidIndex(timeline.slot, skeleton.slots.size())) continue;
    Slot& slot = skeleton.slots[timeline.slot];
    // The flag limits the reset to a colour an animation has set; a colour given by other code is
    // kept. The attachment below follows the same rule.
    if (!timeline.color.empty() && slot.colorFromAnimation) {
      slot.color = slot.data->color;
      slot.colorFromAnimation = false;
    }
    if (!timeline.attachment.empty() && slot.attachmentFromAnimation) {
      skeleton.ShowAttachment(slot, slot.data->attachment);
      slot.attachmentFromAnimation = false;
    }
  }
}

}  // namespace engine
