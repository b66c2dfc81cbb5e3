#include "shared/panels/panel_on_start.h"

#include "platform/base/log.h"
#include "shared/panels/panel_controller.h"

void PanelOnStart::Start() {
  PanelController* panels = PanelController::Instance;
  if (!panels) {
    engine::Log::Warning("PanelOnStart: no panel controller in the scene");
    return;
  }
  if (panel == "FoodShop") panels->OpenShop(nullptr, nullptr, 1);
  else if (panel == "Bank") panels->OpenBank(nullptr, nullptr);
  else if (panel == "FashionShop") panels->OpenFashion(nullptr, nullptr);
  else if (panel == "MiniGames") panels->OpenMiniGames(nullptr, nullptr, nullptr);
  else engine::Log::Warning("PanelOnStart: no panel named " + panel);
}
