/*
 * Translates food and price kinds to names and back through tables indexed by the enumeration
 * value. The tables must therefore keep the order of the enumerations. Empty is 999, far outside
 * the food table, so both directions treat it apart.
 */
#include "core/food.h"

#include <array>

// A value inserted before Chilli, or an end that no longer matches the count, stops the build.
static_assert(int(FoodType::Chilli) == 36 && int(FoodType::Pho) == kFoodTypeCount - 1, "FoodType values are saved");

namespace {

// Renaming an entry changes the key its stock is saved under, so a count saved under the old name
// would no longer be found.
constexpr std::array<std::string_view, kFoodTypeCount> kFoodNames = {
    "MaxEnergy", "Sleep", "Sick", "Egg", "Sausage", "Fries",
    "Strawberry", "Apple", "Orange", "VegetableSoup", "Ramen", "Sandwich",
    "Pizza", "Burger", "Tacos", "FiredChicken", "Blueberry", "Banana",
    "Pineapple", "Watermelon", "Avocado", "AppleJuice", "BlueberryJuice", "LemonJuice",
    "OrangeJuice", "StrawberryJuice", "PineappleJuice", "WatermelonJuice", "GrapeJuice", "TomatoSoup",
    "ChickenSoup", "PotatoSoup", "MatzoBallSoup", "MushroomSoup", "MisoSoup", "LentilSoup",
    "Chilli", "Carrot", "Cauliflower", "Eggplant", "Corn", "Cucumber",
    "Potato", "Tomato", "ButterCake", "SpongeCake", "FoamCake", "Cheesecake",
    "ChocolateCake", "LayerCake", "Croissant", "Cookies", "LemonTea", "Coca",
    "Pepsi", "Fanta", "Sprite", "Cafe", "HotTea", "Milk",
    "Candy", "CaneCandy", "Alpenliebe", "StarCandy", "HeartCandy", "EarthCandy",
    "SantaCandy", "Socola", "DimSum", "GimBap", "Hotpot", "BanhMi",
    "Sushi", "Nem", "Pho",
};

constexpr std::array<std::string_view, 3> kLockedNames = {"Coin", "Gem", "Ads"};

}  // namespace

std::string_view FoodTypeName(FoodType type) {
  if (type == FoodType::Empty) return "Empty";
  int i = int(type);
  // A number cast from elsewhere, such as -1 or 75, gives an empty name instead of a read outside
  // the table.
  if (i < 0 || i >= kFoodTypeCount) return "";
  return kFoodNames[std::size_t(i)];
}

std::optional<FoodType> ParseFoodType(std::string_view name) {
  for (int i = 0; i < kFoodTypeCount; ++i)
    if (kFoodNames[std::size_t(i)] == name) return FoodType(i);
  if (name == "Empty") return FoodType::Empty;
  return std::nullopt;
}

// The index found is the value itself: "Gem" at index 1 becomes LockedType::Gem. The match is
// exact, so "gem" gives nullopt.
std::optional<LockedType> ParseLockedType(std::string_view name) {
  for (std::size_t i = 0; i < kLockedNames.size(); ++i)
    if (kLockedNames[i] == name) return LockedType(int(i));
  return std::nullopt;
}
