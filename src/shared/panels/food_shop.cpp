#include "shared/panels/food_shop.h"

void FoodShop::JumpToTab(int value) { _page = value; }
