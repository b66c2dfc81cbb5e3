#pragma once
// Visits an object and everything under it, parents first, in child order (the tree order).
#include <cstddef>

#include "platform/scene/object.h"

namespace engine {

template <class F>
void ForSubtree(Object& o, bool activeOnly, F&& fn) {
  if (activeOnly && !o.activeSelf()) return;
  fn(o);
  for (std::size_t i = 0; i < o.ChildCount(); ++i) ForSubtree(*o.Child(i), activeOnly, fn);
}

}  // namespace engine
