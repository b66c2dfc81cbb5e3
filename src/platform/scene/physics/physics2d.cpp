/*
 * Finds the overlapping trigger pairs of a step and compares them with the previous step's to tell
 * components what began, stays or ended. Live supplies the shapes for steps and point queries
 * alike, from a list rebuilt when the tree version changes. Pairs are kept as plain pointers
 * between steps, so Forget has to run before a shape is freed.
 */
#include "platform/scene/physics/physics2d.h"

#include "platform/scene/physics/collider2d.h"
#include "platform/scene/world.h"

namespace engine {

std::vector<Collider2D*> Physics2D::Live() const {
  if (shapesVersion_ != world_.TreeVersion()) {
    std::vector<Component*> all;
    world_.CollectAll(all);
    shapes_.clear();
    for (Component* c : all)
      if (auto* col = dynamic_cast<Collider2D*>(c)) shapes_.push_back(col);
    shapesVersion_ = world_.TreeVersion();
  }
  std::vector<Collider2D*> out;
  // Liveness is checked on every call, since enabling or disabling a component does not mark the
  // tree as changed.
  for (Collider2D* c : shapes_)
    if (World::IsLive(*c)) out.push_back(c);
  return out;
}

Collider2D* Physics2D::OverlapPoint(Vec2 world) const {
  auto all = OverlapPointAll(world);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 world) const {
  auto live = Live();
  std::vector<Collider2D*> out;
  for (auto it = live.rbegin(); it != live.rend(); ++it)
    if ((*it)->OverlapPoint(world)) out.push_back(*it);
  return out;
}

namespace {

std::pair<Collider2D*, Collider2D*> KeyOf(Collider2D* a, Collider2D* b) {
  return a < b ? std::pair{a, b} : std::pair{b, a};
}

template <class F>
void Notify(Collider2D& self, Collider2D& other, F&& fn) {
  // Copy first: a handler may add or remove components.
  std::vector<Component*> comps;
  for (auto& c : self.gameObject().components()) comps.push_back(c.get());
  // Checked just before each call, because an earlier handler may have destroyed or disabled this
  // component.
  for (Component* c : comps)
    if (!c->IsDestroyed() && c->isActiveAndEnabled()) fn(*c, other);
}

}  // namespace

void Physics2D::Step() {
  auto live = Live();
  std::vector<ShapeSnapshot> shapes;
  shapes.reserve(live.size());
  // Outlines are taken before any handler runs, so an object moved by a handler cannot alter this
  // step's pairs. shapes[i] belongs to live[i].
  for (Collider2D* c : live) shapes.push_back(ShapeSnapshot::Of(*c));
  std::vector<Pair> now;
  std::set<Pair> nowKeys;
  for (std::size_t i = 0; i < live.size(); ++i)
    for (std::size_t j = i + 1; j < live.size(); ++j) {
      Collider2D* a = live[i];
      Collider2D* b = live[j];
      if (!a->isTrigger && !b->isTrigger) continue;
      if (&a->gameObject() == &b->gameObject()) continue;
      if (!Overlaps(shapes[i], shapes[j])) continue;
      now.push_back({a, b});
      nowKeys.insert(KeyOf(a, b));
    }
  auto previous = std::move(touching_);
  auto previousKeys = std::move(touchingKeys_);
  touching_ = now;
  touchingKeys_ = nowKeys;
  for (auto [a, b] : now) {
    bool stay = previousKeys.count(KeyOf(a, b)) > 0;
    if (stay) {
      Notify(*a, *b, [](Component& c, Collider2D& o) { c.OnTriggerStay2D(o); });
      Notify(*b, *a, [](Component& c, Collider2D& o) { c.OnTriggerStay2D(o); });
    } else {
      Notify(*a, *b, [](Component& c, Collider2D& o) { c.OnTriggerEnter2D(o); });
      Notify(*b, *a, [](Component& c, Collider2D& o) { c.OnTriggerEnter2D(o); });
    }
  }
  // A disabled shape is missing from live, so its pair ends here, while a pair with a destroyed
  // shape is dropped unreported. If A and B touched last step and only B and C do now, B and C
  // begin above before A and B end.
  for (auto [a, b] : previous) {
    if (nowKeys.count(KeyOf(a, b))) continue;
    if (a->IsDestroyed() || b->IsDestroyed()) continue;
    Notify(*a, *b, [](Component& c, Collider2D& o) { c.OnTriggerExit2D(o); });
    Notify(*b, *a, [](Component& c, Collider2D& o) { c.OnTriggerExit2D(o); });
  }
}

// Both containers must lose the pair: a leftover key would make a new shape at the same address
// seem to stay rather than begin.
void Physics2D::Forget(const Component& c) {
  auto involves = [&c](const Pair& p) { return p.first == &c || p.second == &c; };
  std::erase_if(touching_, involves);
  std::erase_if(touchingKeys_, involves);
}

}  // namespace engine
