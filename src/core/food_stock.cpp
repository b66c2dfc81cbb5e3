/*
 * Keeps the unit counts inside the catalogue entries and writes a count to the store whenever food
 * is bought or used. InitializeFood has to run before the counts are used, as it replaces them
 * with the saved ones.
 */
#include "core/food_stock.h"

#include <cassert>


// Pizza is stored under "Food_Pizza", so renaming a food detaches its saved count.
std::string FoodStock::SavedKey(FoodType type) { return std::string(KeyFood) + std::string(FoodTypeName(type)); }

int FoodStock::DefaultCount(FoodType type) {
  switch (type) {
    case FoodType::Sick:
    case FoodType::Pizza: return 1;
    case FoodType::Fries: return 3;
    default: return 0;
  }
}

void FoodStock::InitializeFood() {
  for (Food& f : _data.foods) {
    std::string key = SavedKey(f.Type);
    f.Current = _prefs.NotBelowZero(key, _prefs.GetInt(key, DefaultCount(f.Type)));
  }
}

// The pointer refers into this object's own list and is valid only while the stock exists.
Food* FoodStock::GetFood(FoodType type) {
  for (Food& f : _data.foods)
    if (f.Type == type) return &f;
  return nullptr;
}

void FoodStock::BuyFood(Food& food, int count) {
  food.Current += count;
  Save(food);
}

void FoodStock::UseFood(Food& food, int count) {
  // The food table offers only what is in stock.
  assert(count <= food.Current && "eating more than the stock holds");
  // Where asserts are disabled, using 3 of 2 units leaves 0, not -1.
  food.Current = count > food.Current ? 0 : food.Current - count;
  Save(food);
}

void FoodStock::Save(const Food& food) { _prefs.SetInt(SavedKey(food.Type), food.Current); }

int FoodStock::TotalExistFood() const {
  int n = 0;
  for (const Food& f : _data.foods)
    if (!f.medicine && f.Current > 0) ++n;
  return n;
}

int FoodStock::TotalExistMedicine() const {
  int n = 0;
  for (const Food& f : _data.foods)
    if (f.medicine && f.Current > 0) ++n;
  return n;
}
