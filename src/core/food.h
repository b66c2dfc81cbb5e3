#pragma once
// Foods and medicines: the item names (also the suffixes of their saved keys), the price record
// and one catalogue entry.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class FoodType : std::int32_t {
  MaxEnergy = 0, Sleep, Sick, Egg, Sausage, Fries, Strawberry, Apple, Orange, VegetableSoup,
  Ramen, Sandwich, Pizza, Burger, Tacos, FiredChicken, Blueberry, Banana, Pineapple, Watermelon,
  Avocado, AppleJuice, BlueberryJuice, LemonJuice, OrangeJuice, StrawberryJuice, PineappleJuice,
  WatermelonJuice, GrapeJuice, TomatoSoup, ChickenSoup, PotatoSoup, MatzoBallSoup, MushroomSoup,
  MisoSoup, LentilSoup, Chilli, Carrot, Cauliflower, Eggplant, Corn, Cucumber, Potato, Tomato,
  ButterCake, SpongeCake, FoamCake, Cheesecake, ChocolateCake, LayerCake, Croissant, Cookies,
  LemonTea, Coca, Pepsi, Fanta, Sprite, Cafe, HotTea, Milk, Candy, CaneCandy, Alpenliebe,
  StarCandy, HeartCandy, EarthCandy, SantaCandy, Socola, DimSum, GimBap, Hotpot, BanhMi, Sushi,
  Nem, Pho,
  Empty = 999,  // an empty slot of the food table, never a catalogue item
};

inline constexpr int kFoodTypeCount = 75;

// The enumeration name ("Pizza"); "Empty" for the empty slot, "" for anything else.
std::string_view FoodTypeName(FoodType type);
std::optional<FoodType> ParseFoodType(std::string_view name);

// How a price is paid; Ads means watching a reward video instead.
enum class LockedType : std::int32_t { Coin = 0, Gem = 1, Ads = 2 };

std::optional<LockedType> ParseLockedType(std::string_view name);

// A price.
struct DataStateLocked {
  LockedType Type = LockedType::Coin;
  std::int32_t Value = 0;
};

// One catalogue entry. Only `Current` changes at run time.
struct Food {
  std::string Name;      // display name, English
  std::string NameVie;   // display name, Vietnamese
  FoodType Type = FoodType::Empty;
  bool medicine = false;  // given in the bathroom rather than eaten in the kitchen
  std::string Sprite;     // picture: an emoji or an image path
  DataStateLocked Price;
  std::int32_t Ability = 0;  // satiety points when eaten
  std::int32_t Current = 0;  // units in stock
};

// The food catalogue in editor order.
struct FoodData {
  std::vector<Food> foods;
};
