/*
 * Looks up the parts of a skeleton by name through one shared linear search. Index lookups report
 * a miss as -1, and the pointer lookups turn that into null.
 */
#include "platform/skeleton/skeleton_data.h"

namespace engine {

namespace {

// The first match wins, so when names repeat the later items cannot be reached by name.
template <class T>
int IndexOf(const std::vector<T>& items, std::string_view name) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].name == name) return int(i);
  }
  return -1;
}

}  // namespace

int SkeletonData::FindBoneIndex(std::string_view boneName) const { return IndexOf(bones, boneName); }

int SkeletonData::FindSlotIndex(std::string_view slotName) const { return IndexOf(slots, slotName); }

const Skin* SkeletonData::FindSkin(std::string_view skinName) const {
  int i = IndexOf(skins, skinName);
  return i < 0 ? nullptr : &skins[i];
}

// Returns a reference in both cases, so the fallback is a static that outlives the call.
const Skin& SkeletonData::DefaultSkin() const {
  // Data built by hand (tests, tools) may have no skins at all.
  static const Skin kEmpty("default");
  return skins.empty() ? kEmpty : skins.front();
}

const AnimationData* SkeletonData::FindAnimation(std::string_view animationName) const {
  int i = IndexOf(animations, animationName);
  return i < 0 ? nullptr : &animations[i];
}

}  // namespace engine
