/*
 * Flattens the object trees into one list, each parent before its children; an inactive or
 * destroyed object drops out with its whole subtree.
 */
#include "platform/scene/draw_order.h"

#include <algorithm>

#include "platform/scene/ui/canvas.h"
#include "platform/scene/world.h"

namespace engine {

namespace {
void Walk(Object& o, std::vector<Object*>& out) {
  if (!o.activeSelf() || o.IsDestroyed()) return;
  out.push_back(&o);
  for (std::size_t i = 0; i < o.ChildCount(); ++i) Walk(*o.Child(i), out);
}
// An object without a Canvas counts as 0, so tops A (5), B (no Canvas), C (0) come out as B, C, A.
int SortingOrder(const Object* o) {
  auto* c = o->GetComponent<Canvas>();
  return c ? c->sortingOrder : 0;
}
}  // namespace

std::vector<Object*> DrawOrder(const World& world) {
  std::vector<Object*> tops = world.TopLevel();
  std::stable_sort(tops.begin(), tops.end(),
                   [](const Object* a, const Object* b) { return SortingOrder(a) < SortingOrder(b); });
  std::vector<Object*> out;
  for (Object* t : tops) Walk(*t, out);
  return out;
}

}  // namespace engine
