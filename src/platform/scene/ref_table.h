#pragma once
// The world's table from handle slots to its live objects and components. A slot is given up
// the moment its object is marked destroyed; its generation then moves on, so every handle
// that named it answers "gone" even after the slot is reused. Handles share the table, so one
// that outlives its world still answers "gone" instead of reaching freed memory.
#include <cstdint>
#include <vector>

namespace engine {

struct RefKey {
  std::uint32_t index = 0;  // 0 names nothing
  std::uint32_t generation = 0;
  bool operator==(const RefKey&) const = default;
};

class RefTable {
 public:
  RefKey Add(void* target);
  // Gives the slot up; a key of a slot already given up changes nothing.
  void Remove(RefKey key);
  // Gives every slot up: the world is going.
  void Clear();
  void* Get(RefKey key) const {
    if (key.index == 0 || key.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[key.index];
    return s.generation == key.generation ? s.target : nullptr;
  }

 private:
  struct Slot {
    void* target = nullptr;
    std::uint32_t generation = 1;
  };
  std::vector<Slot> slots_{Slot{}};  // slot 0 stays empty
  std::vector<std::uint32_t> free_;
};

}  // namespace engine
