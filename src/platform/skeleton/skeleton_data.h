#pragma once
// The immutable, shared description of a skeleton: bones, slots, skins and animations.
// Loaded once per file and shared by every Skeleton and AnimationState made from it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/skeleton/animation_data.h"
#include "platform/skeleton/skin.h"

namespace engine {

struct BoneData {
  std::string name;
  int parent = -1;  // index of an earlier bone, -1 for a root
  float x = 0, y = 0;
  float rotation = 0;  // degrees, counter-clockwise
  float scaleX = 1, scaleY = 1;
  float length = 0;  // only for tools and debug drawing
};

struct SlotData {
  std::string name;
  int bone = 0;
  std::string attachment;  // setup attachment name, empty for none
  Color color;
};

struct SkeletonData {
  std::string name;
  std::vector<BoneData> bones;  // parents come before their children
  std::vector<SlotData> slots;  // in draw order, back to front
  std::vector<Skin> skins;      // skins[0] is always the "default" skin
  std::vector<AnimationData> animations;

  int FindBoneIndex(std::string_view boneName) const;
  int FindSlotIndex(std::string_view slotName) const;
  const Skin* FindSkin(std::string_view skinName) const;
  const Skin& DefaultSkin() const;
  const AnimationData* FindAnimation(std::string_view animationName) const;
};

}  // namespace engine
