/*
 * Holds the changeable pose of one skeleton on top of shared, read-only data. Bones and slots are
 * kept in the same order as in the data, so an index found there by name also fits the vectors
 * here. World transforms are derived from the local values and go stale when those change, until
 * UpdateWorldTransform runs. A slot stores the attachment's name next to the resolved attachment,
 * which lets a skin change look the same names up again.
 */
#include "platform/skeleton/skeleton.h"

#include "platform/base/log.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  if (!data_) {
    Log::Warning("Skeleton made without data; it stays empty");
    // Empty data stands in for null, so the other methods can use data_ without checking it.
    data_ = std::make_shared<const SkeletonData>();
  }
  bones.resize(data_->bones.size());
  for (std::size_t i = 0; i < bones.size(); ++i) {
    // Points into data_, which the shared pointer keeps alive as long as this skeleton.
    bones[i].data = &data_->bones[i];
    bones[i].parent = data_->bones[i].parent;
  }
  slots.resize(data_->slots.size());
  for (std::size_t i = 0; i < slots.size(); ++i) {
    slots[i].data = &data_->slots[i];
    slots[i].index = int(i);
    slots[i].bone = data_->slots[i].bone;
  }
  // Must come last: it reads the data pointers and slot indices filled in above.
  SetToSetupPose();
}

void Skeleton::UpdateWorldTransform() {
  for (std::size_t i = 0; i < bones.size(); ++i) {
    Bone& bone = bones[i];
    Affine2 local = Affine2::Make({bone.x, bone.y}, bone.rotation, {bone.scaleX, bone.scaleY});
    // The loader guarantees parents come first, so the parent's world is already current.
    bool hasParent = bone.parent >= 0 && std::size_t(bone.parent) < i;
    // A parent that is -1 or not below i counts as none, so the bone's local transform is its
    // world transform. Without rotation or scale, a child at x = 5 under a root at x = 10 ends up
    // at 15.
    bone.world = hasParent ? bones[bone.parent].world * local : local;
  }
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  for (Bone& bone : bones) SetBoneToSetupPose(bone);
  UpdateWorldTransform();
}

void Skeleton::SetSlotsToSetupPose() {
  for (Slot& slot : slots) SetSlotToSetupPose(slot);
}

// Resets local values only; the caller has to run UpdateWorldTransform afterwards, as
// SetBonesToSetupPose does.
void Skeleton::SetBoneToSetupPose(Bone& bone) {
  const BoneData& d = *bone.data;
  bone.x = d.x;
  bone.y = d.y;
  bone.rotation = d.rotation;
  bone.scaleX = d.scaleX;
  bone.scaleY = d.scaleY;
}

void Skeleton::SetSlotToSetupPose(Slot& slot) {
  slot.color = slot.data->color;
  slot.colorFromAnimation = false;
  ShowAttachment(slot, slot.data->attachment);
  // ShowAttachment leaves this flag alone, so each caller states for itself where the attachment
  // came from.
  slot.attachmentFromAnimation = false;
}

Bone* Skeleton::FindBone(std::string_view name) {
  int i = data_->FindBoneIndex(name);
  // Points into the vector, so it holds only while bones is not resized.
  return i < 0 ? nullptr : &bones[i];
}

const Bone* Skeleton::FindBone(std::string_view name) const {
  int i = data_->FindBoneIndex(name);
  return i < 0 ? nullptr : &bones[i];
}

Slot* Skeleton::FindSlot(std::string_view name) {
  int i = data_->FindSlotIndex(name);
  return i < 0 ? nullptr : &slots[i];
}

const Slot* Skeleton::FindSlot(std::string_view name) const {
  int i = data_->FindSlotIndex(name);
  return i < 0 ? nullptr : &slots[i];
}

std::shared_ptr<const AttachmentData> Skeleton::ResolveAttachment(int slot, std::string_view name) const {
  if (name.empty()) return nullptr;
  if (skin_) {
    // The worn skin wins; what it lacks comes from the default skin, so a skin needs to hold only
    // its differences.
    if (auto found = skin_->Find(slot, name)) return found;
  }
  return data_->DefaultSkin().Find(slot, name);
}

void Skeleton::ShowAttachment(Slot& slot, std::string_view name) {
  // The name is kept even if nothing is found for it, so a later skin that has it can show it.
  slot.attachmentName = std::string(name);
  slot.attachment = ResolveAttachment(slot.index, name);
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
  Slot* slot = FindSlot(slotName);
  if (!slot) {
    Log::Warning("Skeleton " + data_->name + ": no slot '" + std::string(slotName) + "'");
    return false;
  }
  // Checked before anything changes, so a failed call leaves the slot as it was. An empty name
  // passes and clears the slot.
  if (!attachmentName.empty() && !ResolveAttachment(slot->index, attachmentName)) {
    Log::Warning("Skeleton " + data_->name + ": no attachment '" + std::string(attachmentName) +
                 "' for slot '" + std::string(slotName) + "'");
    return false;
  }
  ShowAttachment(*slot, attachmentName);
  slot->attachmentFromAnimation = false;
  return true;
}

const AttachmentData* Skeleton::GetAttachment(std::string_view slotName) const {
  const Slot* slot = FindSlot(slotName);
  // Null means either an unknown slot or one that shows nothing.
  return slot ? slot->attachment.get() : nullptr;
}

const AttachmentData* Skeleton::GetAttachment(std::string_view slotName, std::string_view attachmentName) const {
  int i = data_->FindSlotIndex(slotName);
  if (i < 0) return nullptr;
  return ResolveAttachment(i, attachmentName).get();
}

bool Skeleton::SetSlotColor(std::string_view slotName, Color slotColor) {
  Slot* slot = FindSlot(slotName);
  if (!slot) {
    Log::Warning("Skeleton " + data_->name + ": no slot '" + std::string(slotName) + "'");
    return false;
  }
  slot->color = slotColor;
  // Marks the colour as set by hand rather than by an animation.
  slot->colorFromAnimation = false;
  return true;
}

void Skeleton::SetSkin(const Skin& skin) {
  skin_ = skin;
  // Only the resolved attachments change. Names and the fromAnimation flags stay, so changing the
  // skin does not alter who set a slot.
  for (Slot& slot : slots) slot.attachment = ResolveAttachment(slot.index, slot.attachmentName);
}

bool Skeleton::SetSkin(std::string_view skinName) {
  const Skin* skin = data_->FindSkin(skinName);
  if (!skin) {
    Log::Warning("Skeleton " + data_->name + ": no skin '" + std::string(skinName) + "'");
    return false;
  }
  SetSkin(*skin);
  return true;
}

void Skeleton::ClearSkin() {
  skin_.reset();
  // A name that only the dropped skin knew now resolves to null, and the slot stays empty until a
  // skin offers it again.
  for (Slot& slot : slots) slot.attachment = ResolveAttachment(slot.index, slot.attachmentName);
}

std::optional<Vec2> Skeleton::BoneWorldPosition(std::string_view boneName) const {
  const Bone* bone = FindBone(boneName);
  if (!bone) {
    Log::Warning("Skeleton " + data_->name + ": no bone '" + std::string(boneName) + "'");
    // An empty result keeps an unknown bone distinct from one that really sits at the origin.
    return std::nullopt;
  }
  return bone->WorldPosition();
}

std::optional<Vec2> Skeleton::LocalToWorld(std::string_view boneName, Vec2 local) const {
  const Bone* bone = FindBone(boneName);
  if (!bone) {
    Log::Warning("Skeleton " + data_->name + ": no bone '" + std::string(boneName) + "'");
    return std::nullopt;
  }
  return bone->LocalToWorld(local);
}

}  // namespace engine
