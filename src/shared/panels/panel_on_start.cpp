#include "shared/panels/panel_on_start.h"

#include "framework/loading/loading_manager.h"
#include "platform/base/log.h"
#include "platform/scene/ref.h"
#include "shared/panels/panel_controller.h"

void PanelOnStart::Start() {
  // Once the loading screen has gone, as a player's press would come: by then the saved game is
  // read, and nothing the panel saves can come before it.
  LoadingManager* loading = LoadingManager::Instance();
  if (!loading) return OpenPanel();
  loading->AddCallBackEndLoading(engine::WhileAlive(engine::Ref<PanelOnStart>(*this), [](PanelOnStart& p) { p.OpenPanel(); }));
}

void PanelOnStart::OpenPanel() {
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
