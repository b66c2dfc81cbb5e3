#pragma once
// The editor food catalogue.
#include <string>

#include "core/catalogue_reader.h"
#include "core/food.h"

// {"foods": [{"Type": "Pizza", "Name": "Pizza", "NameVie": "Bánh pizza", "medicine": false,
//   "Sprite": "🍕", "Price": {"Type": "Coin", "Value": 50}, "Ability": 35}, ...]}
// Rules: every FoodType appears exactly once; both names and the picture are non-empty; the price
// is Coin, Gem or Ads and not negative (coins and gems above 0); Ability is 0..100; the items with
// an effect of their own in the bathroom (Sick, Sleep, MaxEnergy) are medicine. A bad entry is
// left out and a second entry of a type is ignored, each named in `problems`.
FoodData ParseFoodCatalogue(const engine::Json& file, Problems& problems);
FoodData LoadFoodCatalogue(const std::string& path, Problems& problems);
