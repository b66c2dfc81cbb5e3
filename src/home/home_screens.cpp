/*
 * Routes a screen request to the controller that owns it: settings to the popup controller, the
 * rest to the panel controller. The request's callbacks are moved into that controller, which runs
 * them later; without a controller the request is logged and refused.
 */
#include "home/home_screens.h"

#include <string>

#include "platform/base/log.h"
#include "shared/panels/panel_controller.h"
#include "shared/popups/popup_controller.h"

namespace Home {

std::string_view ScreenName(Screen screen) {
  switch (screen) {
    case Screen::Shop: return "food shop";
    case Screen::Fashion: return "wardrobe shop";
    case Screen::MiniGames: return "mini-game menu";
    case Screen::Setting: return "settings popup";
  }
  return "screen";
}

namespace {
// Returns false in each case, so a caller can log and refuse in one return statement.
bool Refuse(Screen screen, const char* why) {
  engine::Log::Info("Home: no " + std::string(why) + " for the " + std::string(ScreenName(screen)) + "; press refused");
  return false;
}
}  // namespace

bool OpenScreen(ScreenRequest request) {
  if (request.screen == Screen::Setting) {
    PopupController* popups = PopupController::Instance;
    if (!popups) return Refuse(request.screen, "popup controller");
    popups->OpenSetting(std::move(request.open), std::move(request.close));
    return true;
  }
  PanelController* panels = PanelController::Instance;
  if (!panels) return Refuse(request.screen, "panel controller");
  // The page is passed on for the shop alone and the play callback for the mini-game menu alone;
  // other requests may leave them unset.
  switch (request.screen) {
    case Screen::Shop: panels->OpenShop(std::move(request.open), std::move(request.close), request.page); break;
    case Screen::Fashion: panels->OpenFashion(std::move(request.open), std::move(request.close)); break;
    case Screen::MiniGames:
      panels->OpenMiniGames(std::move(request.open), std::move(request.close), std::move(request.play));
      break;
    // Already handled above; the case is listed so that the switch names every screen.
    case Screen::Setting: break;
  }
  return true;
}

}  // namespace Home
