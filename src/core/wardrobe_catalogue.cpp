/*
 * Turns the wardrobe's JSON into groups, parts, items and an editor record, then checks that the
 * result suits the substring and fixed-position rules of Wardrobe. Reading goes from groups down
 * to parts and items, and a malformed entry is reported and skipped while its siblings are still
 * read. The layout, name and record checks run afterwards on what was kept, because they compare
 * entries across the whole catalogue. Problems are gathered in one list through a shared
 * CatalogueReader, and a catalogue is returned even when that list is not empty.
 */
#include "core/wardrobe_catalogue.h"

#include <algorithm>
#include <set>

#include "core/wardrobe.h"

namespace {

// An empty `part` counts as contained in any text, since find returns 0 for it.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The outcome travels in `ok` because the item is returned even when incomplete; the caller must
// test `ok` before keeping it.
Fashion ReadItem(CatalogueReader& in, const engine::Json& e, const std::string& where, bool& ok) {
  Fashion item;
  ok = e.is_object();
  if (!ok) {
    in.Fail(where, "must be an object");
    return item;
  }
  ok = in.String(e, "slotName", item.slotName, where);
  // The read stands before `&& ok` on purpose: the other way round, an earlier failure would
  // short-circuit the call and a second bad field would go unreported.
  ok = in.String(e, "icon", item.icon, where) && ok;
  ok = in.Price(e, "unlockedValue", item.unlockedValue, where) && ok;
  return item;
}

void ReadParts(CatalogueReader& in, const engine::Json& g, const std::string& where, FashionPartGroup& group) {
  const engine::Json& parts = in.List(g, "fashionParts", where);
  for (std::size_t p = 0; p < parts.size(); ++p) {
    // The position in the message is the one in the file. After a skipped entry, the same part
    // sits at a lower index in the kept vector.
    std::string at = where + ".fashionParts[" + std::to_string(p) + "]";
    const engine::Json& pe = parts[p];
    if (!pe.is_object()) {
      in.Fail(at, "must be an object");
      continue;
    }
    FashionPart part;
    bool ok = in.String(pe, "partTitle", part.partTitle, at);
    ok = in.String(pe, "partName", part.partName, at) && ok;
    ok = in.String(pe, "iconOn", part.iconOn, at) && ok;
    ok = in.String(pe, "iconOff", part.iconOff, at) && ok;
    // Without its names a part cannot be matched, so it is dropped here and its items are not
    // read.
    if (!ok) continue;
    const engine::Json& items = in.List(pe, "fashions", at);
    for (std::size_t i = 0; i < items.size(); ++i) {
      bool itemOk = false;
      Fashion item = ReadItem(in, items[i], at + ".fashions[" + std::to_string(i) + "]", itemOk);
      // A bad item costs just itself: with three items and the second malformed, the part keeps
      // two.
      if (itemOk) part.fashions.push_back(std::move(item));
    }
    group.fashionParts.push_back(std::move(part));
  }
}

// Finds the three special parts by position, then demands that names and positions agree in both
// directions. The pointers lead into `data`, so the groups must not change while they are in use.
void CheckLayout(CatalogueReader& in, const FashionData& data) {
  const auto& groups = data.groups;
  // Returning here keeps groups.back() and groups[2] below within bounds.
  if (groups.size() < 3) {
    in.Fail("groups", "needs at least three groups: the trousers and skirts live in group 2");
    return;
  }
  // With exactly three groups the last one is also group 2, so its parts 0, 1 and 2 are the sets,
  // the trousers and the skirts.
  const FashionPart* sets = groups.back().fashionParts.empty() ? nullptr : &groups.back().fashionParts[0];
  const auto& g2 = groups[2].fashionParts;
  const FashionPart* quan = g2.size() > 1 ? &g2[1] : nullptr;
  const FashionPart* vay = g2.size() > 2 ? &g2[2] : nullptr;
  if (!sets || !Wardrobe::IsSet(sets->partName))
    in.Fail("groups", "the first part of the last group must hold the sets (a part name containing \"set\")");
  if (!quan || !Wardrobe::IsQuan(quan->partName))
    in.Fail("groups[2]", "part 1 must hold the trousers (a part name containing \"Quan\")");
  if (!vay || !Wardrobe::IsVay(vay->partName))
    in.Fail("groups[2]", "part 2 must hold the skirts (a part name containing \"Vay\")");

  for (const auto& group : groups)
    for (const auto& part : group.fashionParts) {
      // Identity is by address, which is why both loops take references; a copied part would never
      // equal these pointers. A special part that was not found is null and matches no part, so a
      // part bearing its name elsewhere is reported too.
      bool isSets = &part == sets, isQuan = &part == quan, isVay = &part == vay;
      if (Wardrobe::IsSet(part.partName) != isSets || Wardrobe::IsQuan(part.partName) != isQuan ||
          Wardrobe::IsVay(part.partName) != isVay)
        in.Fail(part.partName, "only the set, trousers and skirt parts may have \"set\", \"Quan\" or \"Vay\" in their name");
      for (const auto& item : part.fashions) {
        std::string s = Wardrobe::GetSkinName(part.partName, item.slotName);
        // The look stores skin names, so the combined name is tested as well: it must be of the
        // same kind as the part that holds it. A skirt slot whose name contained "Quan" would make
        // the skin count as both kinds.
        if (Wardrobe::IsSet(s) != isSets || Wardrobe::IsQuan(s) != isQuan || Wardrobe::IsVay(s) != isVay)
          in.Fail(s, "a slot name must not contain \"set\", \"Quan\" or \"Vay\": it would be taken for another kind");
      }
    }
}

// Collects the names first and compares them afterwards, so a clash is found whichever of the two
// comes first in the file.
void CheckNames(CatalogueReader& in, const FashionData& data) {
  std::vector<std::string> names;  // every part name and slot name, once each
  std::set<std::string> partNames;
  for (const auto& group : data.groups)
    for (const auto& part : group.fashionParts) {
      if (!partNames.insert(part.partName).second) in.Fail(part.partName, "two parts share this name");
      names.push_back(part.partName);
      for (const auto& item : part.fashions) {
        // The search covers part names as well as slot names seen so far. A repeated slot name is
        // not added again, otherwise the containment check would report the same pair once more in
        // each direction.
        if (std::count(names.begin(), names.end(), item.slotName) > 0)
          in.Fail(Wardrobe::GetSkinName(part.partName, item.slotName), "the slot name is used twice");
        else
          names.push_back(item.slotName);
      }
    }
  // Each ordered pair is visited, as containment works one way: "Hat" lies in "HatRed" but not the
  // reverse. Comparing addresses skips an entry against itself.
  for (const auto& a : names)
    for (const auto& b : names)
      if (&a != &b && Has(b, a)) in.Fail(b, "contains the name \"" + a + "\"; substring matching would confuse them");

  for (const auto& group : data.groups)
    for (const auto& part : group.fashionParts)
      for (const auto& item : part.fashions) {
        // Building the skin name can bring a part name into being that neither piece contains
        // alone, so the finished string is checked too.
        std::string s = Wardrobe::GetSkinName(part.partName, item.slotName);
        for (const auto& other : partNames)
          if (other != part.partName && Has(s, other))
            in.Fail(s, "contains the part name \"" + other + "\"");
      }
}

// Compares the record with the catalogue as read, so an item dropped as malformed makes a record
// that names it fail here as well.
void CheckRecord(CatalogueReader& in, const FashionData& data, const FashionDataSave& r) {
  std::vector<std::string> skins = AllItemSkins(data);
  auto isItem = [&](const std::string& s) { return std::find(skins.begin(), skins.end(), s) != skins.end(); };
  // The rest relies on element 0, both for the base skin and for begin() + 1, so an empty look
  // ends the check.
  if (r.fashionSkin.empty()) {
    in.Fail("fashionDataSave.fashionSkin", "must start with the base skin");
    return;
  }
  const std::string& base = r.fashionSkin[0];
  if (isItem(base)) in.Fail("fashionDataSave.fashionSkin", "the base skin \"" + base + "\" must not be an item");
  for (const auto& group : data.groups)
    for (const auto& part : group.fashionParts)
      if (Has(base, part.partName))
        in.Fail("fashionDataSave.fashionSkin", "the base skin \"" + base + "\" contains the part name \"" +
                                                   part.partName + "\"; trying on would take it off");
  // Length and order both count: the look {base, A, B} agrees with the worn list {A, B}, but not
  // with {B, A} or {A}.
  if (!std::equal(r.fashionSkin.begin() + 1, r.fashionSkin.end(), r.fashionUsing.begin(), r.fashionUsing.end()))
    in.Fail("fashionDataSave", "the look after the base skin must be the worn list");
  for (const auto* list : {&r.fashionUnlocked, &r.fashionUsing})
    for (const auto& s : *list)
      if (!isItem(s)) in.Fail("fashionDataSave", "\"" + s + "\" is not an item of the catalogue");
}

}  // namespace

std::vector<std::string> AllItemSkins(const FashionData& data) {
  std::vector<std::string> out;
  for (const auto& group : data.groups)
    for (const auto& part : group.fashionParts)
      for (const auto& item : part.fashions) out.push_back(Wardrobe::GetSkinName(part.partName, item.slotName));
  return out;
}

WardrobeCatalogue ParseWardrobeCatalogue(const engine::Json& file, Problems& problems) {
  CatalogueReader in(problems);
  WardrobeCatalogue out;
  const engine::Json& groups = in.List(file, "groups", "");
  for (std::size_t g = 0; g < groups.size(); ++g) {
    std::string where = "groups[" + std::to_string(g) + "]";
    const engine::Json& ge = groups[g];
    if (!ge.is_object()) {
      in.Fail(where, "must be an object");
      continue;
    }
    FashionPartGroup group;
    if (!in.String(ge, "groupTitle", group.groupTitle, where)) continue;
    ReadParts(in, ge, where, group);
    out.data.groups.push_back(std::move(group));
  }

  if (!file.contains("fashionDataSave") || !file["fashionDataSave"].is_object()) {
    in.Fail("fashionDataSave", "the record of a new game is missing");
  } else {
    // The record's problems go to a list of their own first, so that each can be passed on under
    // the "fashionDataSave" heading.
    Problems recordProblems;
    FashionDataSave none;
    auto record = ParseFashionRecord(file["fashionDataSave"].dump(), none, recordProblems);
    for (const auto& p : recordProblems) in.Fail("fashionDataSave", p);
    // When no record comes back, the default one stays in place and is still put through
    // CheckRecord below.
    if (record) out.editorRecord = std::move(*record);
  }

  CheckLayout(in, out.data);
  CheckNames(in, out.data);
  CheckRecord(in, out.data, out.editorRecord);
  return out;
}

WardrobeCatalogue LoadWardrobeCatalogue(const std::string& path, Problems& problems) {
  return LoadCatalogue(path, problems, ParseWardrobeCatalogue, WardrobeCatalogue{});
}
