#pragma once
// Opens one of the scene's panels when the scene's loading ends (at its first frame without a
// loading screen), through the scene's PanelController, as a player would: a scene made of the
// controller and this shows the panel on its own (`--scene FashionShop`), for the driver's
// scripts and for looking at it.
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/fields.h"

class PanelOnStart : public engine::Component {
 public:
  // "FoodShop", "Bank", "FashionShop" or "MiniGames".
  std::string panel = "FashionShop";

  void Fields(engine::FieldVisitor& v) override { v.Field("panel", panel); }
  void Start() override;

 private:
  void OpenPanel();
};
