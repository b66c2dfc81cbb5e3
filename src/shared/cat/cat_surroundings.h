#pragma once
// What a cat's scene answers for it and hears from it: the places the cat can be put, what the
// scene closes or changes as the cat is carried, put in a place or set down, and the rooms the
// player asks for through the cat. Places are named as the scene's drop shapes and buttons name
// them; a scene answers only for the places it has, and keeps the defaults for the rest (a
// scene with none, or a cat placed on its own, has no places and nothing to close).
#include <string_view>

namespace engine {
class Object;
}

class CatSurroundings {
 public:
  virtual ~CatSurroundings() = default;

  // The object that stands for the place `item`, or null when the scene has no such place.
  virtual engine::Object* Place(std::string_view /*item*/) { return nullptr; }
  // The cat was lifted off where it stood: what it leaves behind closes.
  virtual void CatLifted() {}
  // The cat is on its way into the place `item`, has settled in it, or was lifted back out.
  virtual void CatEntering(std::string_view /*item*/) {}
  virtual void CatSettled(std::string_view /*item*/) {}
  virtual void CatLeft(std::string_view /*item*/) {}
  // The cat was put down on the floor.
  virtual void CatOnFloor() {}
  // The player asked, through the cat, for the room named `room`.
  virtual void AskForRoom(std::string_view /*room*/) {}
};
