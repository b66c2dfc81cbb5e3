#pragma once
// One posed instance of a SkeletonData: bones with a local pose and a computed world
// transform (skeleton space, y up), and slots with their current attachment and colour.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/skeleton/skeleton_data.h"

namespace engine {

struct Bone {
  const BoneData* data = nullptr;
  int parent = -1;
  // Local pose, relative to the parent bone.
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  // Bone space to skeleton space; valid after Skeleton::UpdateWorldTransform.
  Affine2 world;

  Vec2 WorldPosition() const { return {world.tx, world.ty}; }
  Vec2 LocalToWorld(Vec2 local) const { return world.Apply(local); }
  Vec2 WorldToLocal(Vec2 point) const { return world.Inverse().Apply(point); }
  float WorldRotation() const { return world.RotationDeg(); }
};

struct Slot {
  const SlotData* data = nullptr;
  int index = 0;
  int bone = 0;
  Color color;
  // The wanted attachment name, and what it resolves to through the skins (null when no
  // skin has it: the slot then draws nothing but keeps the name for the next skin).
  std::string attachmentName;
  std::shared_ptr<const AttachmentData> attachment;
  // Set while the value shown came from an animation key, so replacing that animation
  // returns it to the setup pose without undoing what the game set by hand.
  bool attachmentFromAnimation = false;
  bool colorFromAnimation = false;
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& Data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& SharedData() const { return data_; }

  std::vector<Bone> bones;  // same order as the data: parents first
  std::vector<Slot> slots;  // draw order
  Color color;              // multiplies every slot colour

  // Recomputes every bone's world transform from the local poses.
  void UpdateWorldTransform();

  void SetToSetupPose();
  void SetBonesToSetupPose();
  // Setup attachment and colour for every slot; this clears attachments set at run time.
  void SetSlotsToSetupPose();

  Bone* FindBone(std::string_view name);
  const Bone* FindBone(std::string_view name) const;
  Slot* FindSlot(std::string_view name);
  const Slot* FindSlot(std::string_view name) const;

  // Shows `attachmentName` (looked up in the active skin, then the default skin) in the slot;
  // an empty name clears it. Returns false, with a warning, for an unknown slot or attachment.
  bool SetAttachment(std::string_view slotName, std::string_view attachmentName);
  // What the slot shows now, or null.
  const AttachmentData* GetAttachment(std::string_view slotName) const;
  // The attachment the slot would show under that name, or null.
  const AttachmentData* GetAttachment(std::string_view slotName, std::string_view attachmentName) const;
  bool SetSlotColor(std::string_view slotName, Color slotColor);

  // Makes `skin` the active skin (a copy is kept) and re-resolves every slot's current
  // attachment name through it, then through the default skin.
  void SetSkin(const Skin& skin);
  // The data's skin of that name; false with a warning when there is none.
  bool SetSkin(std::string_view skinName);
  void ClearSkin();
  const Skin* GetSkin() const { return skin_ ? &*skin_ : nullptr; }

  // Points that follow bones, in skeleton space; nullopt with a warning for an unknown bone.
  std::optional<Vec2> BoneWorldPosition(std::string_view boneName) const;
  std::optional<Vec2> LocalToWorld(std::string_view boneName, Vec2 local) const;

  // Resolves `name` for the slot through the skins without warnings; used by animations.
  void ShowAttachment(Slot& slot, std::string_view name);
  std::shared_ptr<const AttachmentData> ResolveAttachment(int slot, std::string_view name) const;
  void SetBoneToSetupPose(Bone& bone);
  void SetSlotToSetupPose(Slot& slot);

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::optional<Skin> skin_;
};

}  // namespace engine
