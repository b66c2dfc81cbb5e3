/*
 * Takes a snapshot of the cat as JSON, reading its state, animation, wear, position and bubble
 * without changing them.
 */
#include "home/character/bubble.h"
#include "home/character/character.h"

namespace Home {

engine::Json Character::DumpCat() const {
  engine::Json j = engine::Json::object();
  j["state"] = std::string(StateName(state));
  j["animation"] = CurrentAnimation();
  j["wears"] = Wears();
  engine::Vec3 p = transform().Position();
  j["x"] = p.x;
  j["y"] = p.y;
  const Bubble* b = bubble.Get();
  // A missing or hidden bubble is written as null, so the key is there either way.
  j["bubble"] = b && b->IsShown() ? engine::Json(std::string(Bubble::TypeName(b->Current()))) : engine::Json(nullptr);
  return j;
}

}  // namespace Home
