#pragma once
// Steps the trigger shapes at a fixed rate and answers point queries.
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "platform/base/math.h"

namespace engine {

class Collider2D;
class Component;
class World;

class Physics2D {
 public:
  explicit Physics2D(World& world) : world_(world) {}

  // The top-most live shape (last in draw order) containing the point, or null.
  Collider2D* OverlapPoint(Vec2 world) const;
  // Every live shape containing the point, top-most first.
  std::vector<Collider2D*> OverlapPointAll(Vec2 world) const;

  // One fixed step: finds overlapping pairs and reports begin, stay and end.
  void Step();
  // Forgets pairs that involve a component about to be freed.
  void Forget(const Component& c);

 private:
  std::vector<Collider2D*> Live() const;

  World& world_;
  // Every shape in the tree, found again only when the tree changes (not by a cast of every
  // component each step).
  mutable std::vector<Collider2D*> shapes_;
  mutable std::uint64_t shapesVersion_ = 0;
  using Pair = std::pair<Collider2D*, Collider2D*>;
  // Overlapping pairs from the previous step in tree order (the earlier shape first), so the
  // reports come in the same order on every build; and the same pairs keyed for lookup
  // whichever way round (lower address first).
  std::vector<Pair> touching_;
  std::set<Pair> touchingKeys_;
};

}  // namespace engine
