#pragma once
// The picture of a food or medicine, in the kitchen's and bathroom's table and in the food
// shop: our own drawing named by the type (art/food/Pizza.svg), or the plain plate of food when
// a kind has none.
#include <string>

#include "core/food.h"

inline constexpr const char* kFoodIconFallback = "art/food/Food.svg";

std::string FoodIcon(FoodType type);
