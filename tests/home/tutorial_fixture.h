#pragma once
// The cat's home of cat_fixture.h with the tutorial's overlay laid over it, made from its
// template as the boot makes it. The overlay's buttons are pressed through their own clicks.
#include <string>

#include "cat_fixture.h"
#include "framework/widgets/button_scale_animation.h"
#include "home/tutorial/tutorial.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text.h"

namespace home_test {

struct TutorialHome : CatHome {
  Home::Tutorial* tutorial = nullptr;
  engine::Object* overlay = nullptr;

  TutorialHome() {
    auto data = engine::LoadJsonFile(eng.settings().assetDir + "/prefabs/Tutorial.json");
    if (data) overlay = eng.world().Instantiate(*data);
    Frame();
    tutorial = Home::Tutorial::Instance;
  }

  engine::Object* Part(const std::string& path) const { return overlay ? overlay->Find(path) : nullptr; }
  bool Shown(const std::string& path) const {
    engine::Object* o = Part(path);
    return o && o->activeInHierarchy();
  }
  float DimAlpha() const { return tutorial->bg ? tutorial->bg->color.a : -1; }
  // A tap on a highlighted button, as the player's click reaches it.
  void Tap(const engine::Ref<engine::Object>& btn) {
    if (auto* b = btn ? btn->GetComponent<ButtonScaleAnimation>() : nullptr) b->OnClick().Raise();
    Frame();
  }
  engine::Vec2 HandAt() const { return tutorial->HandPosition(); }
  engine::Vec2 WorldOf(const std::string& path) const { return Find(path)->transform().Position().xy(); }
};

}  // namespace home_test
