#pragma once
// The screens the home hands over to the scene's panel and popup controllers: the food shop,
// the wardrobe, the mini-game menu and the settings. A screen is made from its template on
// first use; one whose template is missing never opens (the loader logs it), so no action runs
// and nothing in the home changes.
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
// Hands the request to the scene's controller: true when it took it (the screen opens once its
// template is there), false (logged, no action run) when the scene has no controller for it.
bool OpenScreen(ScreenRequest request);

}  // namespace Home
