#include "platform/scene/physics/physics2d.h"

#include "platform/scene/physics/collider2d.h"
#include "platform/scene/world.h"

namespace engine {

std::vector<Collider2D*> Physics2D::Live() const {
  std::vector<Component*> all;
  world_.CollectLive(all);
  std::vector<Collider2D*> out;
  for (Component* c : all)
    if (auto* col = dynamic_cast<Collider2D*>(c)) out.push_back(col);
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

template <class F>
void Notify(Collider2D& self, Collider2D& other, F&& fn) {
  // Copy first: a handler may add or remove components.
  std::vector<Component*> comps;
  for (auto& c : self.gameObject().components()) comps.push_back(c.get());
  for (Component* c : comps)
    if (!c->IsDestroyed() && c->isActiveAndEnabled()) fn(*c, other);
}

}  // namespace

void Physics2D::Step() {
  auto live = Live();
  std::vector<ShapeSnapshot> shapes;
  shapes.reserve(live.size());
  for (Collider2D* c : live) shapes.push_back(ShapeSnapshot::Of(*c));
  std::set<std::pair<Collider2D*, Collider2D*>> now;
  for (std::size_t i = 0; i < live.size(); ++i)
    for (std::size_t j = i + 1; j < live.size(); ++j) {
      Collider2D* a = live[i];
      Collider2D* b = live[j];
      if (!a->isTrigger && !b->isTrigger) continue;
      if (&a->gameObject() == &b->gameObject()) continue;
      if (!Overlaps(shapes[i], shapes[j])) continue;
      if (b < a) std::swap(a, b);
      now.insert({a, b});
    }
  auto previous = std::move(touching_);
  touching_ = now;
  for (const auto& pair : now) {
    auto [a, b] = pair;
    bool stay = previous.count(pair) > 0;
    if (stay) {
      Notify(*a, *b, [](Component& c, Collider2D& o) { c.OnTriggerStay2D(o); });
      Notify(*b, *a, [](Component& c, Collider2D& o) { c.OnTriggerStay2D(o); });
    } else {
      Notify(*a, *b, [](Component& c, Collider2D& o) { c.OnTriggerEnter2D(o); });
      Notify(*b, *a, [](Component& c, Collider2D& o) { c.OnTriggerEnter2D(o); });
    }
  }
  for (const auto& pair : previous) {
    if (now.count(pair)) continue;
    auto [a, b] = pair;
    if (a->IsDestroyed() || b->IsDestroyed()) continue;
    Notify(*a, *b, [](Component& c, Collider2D& o) { c.OnTriggerExit2D(o); });
    Notify(*b, *a, [](Component& c, Collider2D& o) { c.OnTriggerExit2D(o); });
  }
}

void Physics2D::Forget(const Component& c) {
  for (auto it = touching_.begin(); it != touching_.end();) {
    if (it->first == &c || it->second == &c) it = touching_.erase(it);
    else ++it;
  }
}

}  // namespace engine
