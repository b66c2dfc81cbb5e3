#pragma once
// The standalone sink scene in a test (see game_scene_fixture.h), the view shown from its first
// frame.
#include <string>

#include "core/currency.h"
#include "game_scene_fixture.h"
#include "minigames/handwash/handwash_components.h"
#include "minigames/handwash/wash_hand.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text.h"

struct WashScene : GameScene {
  Handwash::WashHand* view = nullptr;

  WashScene() : GameScene("WashHand", RegisterHandwashComponents) {
    if (engine::Object* o = Find("Canvas/WashHand")) view = o->GetComponent<Handwash::WashHand>();
  }

  engine::Object& Paw(bool left) { return *(left ? view->leftHand : view->rightHand).Get(); }
  engine::Object& Duck() { return *view->duck.Get(); }
  float Dirt(bool left) { return (left ? view->leftHandDirty : view->rightHandDirty)->color.a; }
  engine::Vec2 WorldOf(engine::Object& o) { return o.transform().Position().xy(); }

  // A point on the paw, `up` world units above its tip.
  engine::Vec2 OnPaw(bool left, float up = 2.0f) { return WorldOf(Paw(left)) + engine::Vec2{0, up}; }
  // Takes the soap and rubs it over the points, then lets it go.
  void Rub(std::initializer_list<engine::Vec2> at) {
    Press(WorldOf(*Find("Canvas/WashHand/Soap")));
    for (engine::Vec2 p : at) Move(p);
    Release(*(at.end() - 1));
  }
  // Lowers a paw by its drag handler until its point is under the water.
  void Lower(bool left) {
    engine::Vec2 grip = OnPaw(left);
    view->OnHandDown(left, grip);
    view->OnHandDrag(left, {grip.x, grip.y - 20});
  }
  void Raise(bool left) {
    engine::Vec2 grip = OnPaw(left);
    view->OnHandDown(left, grip);
    view->OnHandDrag(left, {grip.x, grip.y + 20});
  }
};
