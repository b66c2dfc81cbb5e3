#pragma once
// One interstitial card: the picture of a place in the game and its two lines, as string-table
// keys. The screens hold one per place, in the order of engine::HousePlace.
#include <string>

#include "platform/base/json.h"

struct HouseAdCard {
  std::string picture;
  std::string title;
  std::string body;
};
PURR_JSON_RECORD(HouseAdCard, picture, title, body)
