/*
 * Turns the saved wardrobe text into a record the game can use, rescuing what it can field by
 * field. Each list is read and judged on its own, and a bad one adds a line to the problems and is
 * filled from the fallback or from a list that survived. Null is kept for text that is not a JSON
 * object at all.
 */
#include "core/fashion.h"

#include <algorithm>

namespace {

// A list of strings, or null when the field is absent or of another shape.
std::optional<std::vector<std::string>> StringList(const engine::Json& record, const char* field) {
  if (!record.contains(field) || !record[field].is_array()) return std::nullopt;
  std::vector<std::string> out;
  for (const auto& e : record[field]) {
    // One element that is not a string rejects the whole list, so a partly read list never passes
    // for a full one.
    if (!e.is_string()) return std::nullopt;
    out.push_back(e.get<std::string>());
  }
  return out;
}

}  // namespace

std::optional<FashionDataSave> ParseFashionRecord(std::string_view text, const FashionDataSave& fallback,
                                                  std::vector<std::string>& problems) {
  // The last argument turns exceptions off; bad text comes back as a discarded value instead.
  engine::Json j = engine::Json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    problems.push_back("not valid JSON");
    return std::nullopt;
  }
  if (!j.is_object()) {
    problems.push_back("not a JSON object");
    return std::nullopt;
  }
  auto unlocked = StringList(j, "fashionUnlocked");
  auto skin = StringList(j, "fashionSkin");
  auto usingList = StringList(j, "fashionUsing");
  auto clicked = StringList(j, "fashionClicked");
  if (skin && skin->empty()) skin.reset();  // the base skin can never be missing
  for (auto [ok, name] : {std::pair{bool(unlocked), "fashionUnlocked"}, std::pair{bool(skin), "fashionSkin"},
                          std::pair{bool(usingList), "fashionUsing"}, std::pair{bool(clicked), "fashionClicked"}})
    if (!ok) problems.push_back(std::string("field ") + name + " is missing or not a list of names");

  FashionDataSave r = fallback;
  if (skin && usingList) {
    r.fashionSkin = *skin;
    r.fashionUsing = *usingList;
  } else if (skin) {
    // The worn items are the look without its base.
    r.fashionSkin = *skin;
    // A skin list of {"Body/Body", "Hat/Red"} gives a worn list of {"Hat/Red"}. Skipping the first
    // element is valid because an empty list was reset above.
    r.fashionUsing.assign(skin->begin() + 1, skin->end());
  } else if (usingList) {
    // Keeps just the fallback's base at index 0, then the worn items follow it.
    r.fashionSkin.resize(fallback.fashionSkin.empty() ? 0 : 1);
    r.fashionSkin.insert(r.fashionSkin.end(), usingList->begin(), usingList->end());
    r.fashionUsing = *usingList;
  }
  if (unlocked) {
    r.fashionUnlocked = *unlocked;
  } else {
    // Whatever is worn was bought, so keep it owned.
    for (const auto& s : r.fashionUsing)
      if (std::find(r.fashionUnlocked.begin(), r.fashionUnlocked.end(), s) == r.fashionUnlocked.end())
        r.fashionUnlocked.push_back(s);
  }
  if (clicked) r.fashionClicked = *clicked;
  return r;
}
