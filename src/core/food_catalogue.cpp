/*
 * Turns the JSON food list into catalogue entries, adding a text to the problem list for each
 * fault instead of stopping. An entry's type is settled first, then its remaining fields are
 * checked, and only then is it added. A table of accepted types catches duplicates during the loop
 * and shows afterwards which foods have no entry.
 */
#include "core/food_catalogue.h"

#include <array>

FoodData ParseFoodCatalogue(const engine::Json& file, Problems& problems) {
  CatalogueReader in(problems);
  FoodData data;
  std::array<bool, kFoodTypeCount> seen{};
  // A missing list reads as empty, so the loop is skipped and every food is then reported as
  // having no entry.
  const engine::Json& list = in.List(file, "foods", "");
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::string where = "foods[" + std::to_string(i) + "]";
    const engine::Json& e = list[i];
    if (!e.is_object()) {
      in.Fail(where, "must be an object");
      continue;
    }
    std::string typeName;
    if (!in.String(e, "Type", typeName, where)) continue;
    where += " (" + typeName + ")";
    auto type = ParseFoodType(typeName);
    // "Empty" parses successfully but its value 999 would index past the end of `seen`.
    if (!type || *type == FoodType::Empty) {
      in.Fail(where, "\"Type\" is not a food");
      continue;
    }
    if (seen[std::size_t(*type)]) {
      in.Fail(where, "a second entry of this type is ignored: each food appears once");
      continue;
    }
    Food f;
    f.Type = *type;
    bool ok = in.String(e, "Name", f.Name, where);
    // The read stands left of `&&` so that it still runs after an earlier failure and reports its
    // own problem.
    ok = in.String(e, "NameVie", f.NameVie, where) && ok;
    ok = in.String(e, "Sprite", f.Sprite, where) && ok;
    ok = in.Bool(e, "medicine", f.medicine, where) && ok;
    ok = in.Price(e, "Price", f.Price, where) && ok;
    if (in.Int(e, "Ability", f.Ability, where)) {
      if (f.Ability < 0 || f.Ability > 100) {
        in.Fail(where, "\"Ability\" must be 0..100");
        ok = false;
      }
    } else {
      ok = false;
    }
    if (!ok) continue;
    bool bathroom = f.Type == FoodType::Sick || f.Type == FoodType::Sleep || f.Type == FoodType::MaxEnergy;
    if (bathroom && !f.medicine) in.Fail(where, "must be a medicine: it is given in the bathroom");
    // Set only once an entry is accepted, so a good entry can still follow a rejected one of the
    // same type.
    seen[std::size_t(f.Type)] = true;
    data.foods.push_back(std::move(f));
  }
  for (int t = 0; t < kFoodTypeCount; ++t)
    if (!seen[std::size_t(t)]) in.Fail("foods", "no entry for " + std::string(FoodTypeName(FoodType(t))));
  return data;
}

FoodData LoadFoodCatalogue(const std::string& path, Problems& problems) {
  return LoadCatalogue(path, problems, ParseFoodCatalogue, FoodData{});
}
