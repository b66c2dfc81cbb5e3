/*
 * Hands out slots for handles, reusing the most recently freed one before growing the vector, and
 * moves a slot's generation on at removal so that older keys stop matching.
 */
#include "platform/scene/ref_table.h"

namespace engine {

RefKey RefTable::Add(void* target) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = std::uint32_t(slots_.size());
    slots_.push_back({});
  }
  slots_[index].target = target;
  return {index, slots_[index].generation};
}

void RefTable::Remove(RefKey key) {
  if (!Get(key)) return;
  Slot& s = slots_[key.index];
  s.target = nullptr;
  ++s.generation;
  free_.push_back(key.index);
}

void RefTable::Clear() {
  // Slot 0 is skipped since it names nothing; slots already free hold a null target, so Remove
  // ignores them and none is queued twice.
  for (std::uint32_t i = 1; i < slots_.size(); ++i) Remove({i, slots_[i].generation});
}

}  // namespace engine
