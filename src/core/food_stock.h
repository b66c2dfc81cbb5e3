#pragma once
// The stock of foods and medicines: the catalogue with the counts loaded from and saved to the
// store, one int per item under "Food_" and the item's name.
#include <string>

#include "core/food.h"
#include "core/saved_values.h"

class FoodStock {
 public:
  static constexpr const char* KeyFood = "Food_";

  FoodStock(SavedValues& prefs, FoodData data) : _prefs(prefs), _data(std::move(data)) {}

  // Reads every entry's count; a new game has one medicine, one pizza and three fries.
  void InitializeFood();

  const std::vector<Food>& Foods() const { return _data.foods; }
  // The first entry of that type, or null.
  Food* GetFood(FoodType type);
  void BuyFood(Food& food, int count);
  void UseFood(Food& food, int count);
  // Kinds in stock (not units) of kitchen food and of bathroom medicine.
  int TotalExistFood() const;
  int TotalExistMedicine() const;

  static std::string SavedKey(FoodType type);
  static int DefaultCount(FoodType type);

 private:
  void Save(const Food& food);
  SavedValues& _prefs;
  FoodData _data;
};
