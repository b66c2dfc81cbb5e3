#pragma once
// A cat's body on its own, as a scene other than the home shows it: the game of cat_game.h
// with the template assets/prefabs/Cat.json on a canvas, and no home and no brain.
#include <string>

#include "cat_game.h"
#include "shared/cat/cat_body.h"

namespace cat_test {

struct CatStage : CatGame<CatBody> {
  engine::Object* canvas = nullptr;

  CatStage() : CatGame(7, nullptr, RunWidePart::Objects) {
    canvas = eng.world().Instantiate(engine::Json{
        {"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", {{{"prefab", "Cat"}}}}});
    cat = canvas->Find("Cat")->GetComponent<CatBody>();
    Frame();
  }
  ~CatStage() { GameManager::ResetRunFlags(); }

  engine::Object* Find(const std::string& path) const { return canvas->Find(path); }

  void Pointer(engine::InputSystem::EventType type, engine::Vec2 world) {
    eng.input().Queue(type, Screen(world));
    Frame();
  }
  float Facing() const { return cat->transform().LocalScale().x; }
};

}  // namespace cat_test
