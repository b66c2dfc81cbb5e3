#include "core/food_stock.h"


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
  for (Food& f : data_.foods) f.Current = prefs_.GetInt(SavedKey(f.Type), DefaultCount(f.Type));
}

Food* FoodStock::GetFood(FoodType type) {
  for (Food& f : data_.foods)
    if (f.Type == type) return &f;
  return nullptr;
}

void FoodStock::BuyFood(Food& food, int count) {
  food.Current += count;
  Save(food);
}

void FoodStock::UseFood(Food& food, int count) {
  food.Current -= count;
  Save(food);
}

void FoodStock::Save(const Food& food) { prefs_.SetInt(SavedKey(food.Type), food.Current); }

int FoodStock::TotalExistFood() const {
  int n = 0;
  for (const Food& f : data_.foods)
    if (!f.medicine && f.Current > 0) ++n;
  return n;
}

int FoodStock::TotalExistMedicine() const {
  int n = 0;
  for (const Food& f : data_.foods)
    if (f.medicine && f.Current > 0) ++n;
  return n;
}
