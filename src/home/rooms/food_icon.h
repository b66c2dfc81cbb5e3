#pragma once
// The picture of a food or medicine in the table's slots: our own drawing named by the type
// (art/food/Pizza.svg), or the plain plate of food when a kind has none yet.
#include <string>

#include "core/food.h"

namespace Home {

inline constexpr const char* kFoodIconFallback = "art/food/Food.svg";

std::string FoodIcon(FoodType type);

}  // namespace Home
