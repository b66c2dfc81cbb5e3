#pragma once
// The screens the home hands over to the panel and popup controllers: the food shop, the
// wardrobe, the mini-game menu and the settings. A screen the game does not have yet refuses
// the press with a log line: no action runs and nothing in the home changes.
#include <string_view>

#include "framework/callback.h"

namespace Home {

enum class Screen { Shop, Fashion, MiniGames, Setting };

struct ScreenRequest {
  Screen screen = Screen::Shop;
  int page = 1;         // the shop's page
  Callback<> open;      // runs as the screen covers the home
  Callback<> close;     // runs as it goes
  Callback<> play;      // the mini-game menu: a game starts
};

std::string_view ScreenName(Screen screen);
// True when the screen opened; false (logged, no action run) when the game lacks it.
bool OpenScreen(ScreenRequest request);

}  // namespace Home
