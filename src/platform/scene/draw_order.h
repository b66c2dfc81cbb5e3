#pragma once
// The order in which things are drawn and, reversed, the order in which they are hit:
// top-level objects by the sortingOrder of their Canvas (stable), then depth first.
#include <vector>

namespace engine {

class Object;
class World;

// Active objects in draw order.
std::vector<Object*> DrawOrder(const World& world);

}  // namespace engine
