#include "home/home_screens.h"

#include <string>

#include "platform/base/log.h"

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

// The panel and popup controllers come with the town and the popups; until they are in the game
// a press on their buttons is refused here, before any open action runs.
bool OpenScreen(ScreenRequest request) {
  engine::Log::Info("Home: the " + std::string(ScreenName(request.screen)) + " is not in the game yet; press refused");
  return false;
}

}  // namespace Home
