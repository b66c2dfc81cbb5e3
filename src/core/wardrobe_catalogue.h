#pragma once
// The editor wardrobe: the catalogue of groups, parts and items, and the record a new game
// starts from.
#include <string>

#include "core/catalogue_reader.h"
#include "core/fashion.h"

struct WardrobeCatalogue {
  FashionData data;
  FashionDataSave editorRecord;
};

// {"groups": [{"groupTitle", "fashionParts": [{"partTitle", "partName", "iconOn", "iconOff",
//   "fashions": [{"slotName", "icon", "unlockedValue": price}]}]}],
//  "fashionDataSave": {"fashionUnlocked", "fashionSkin", "fashionUsing", "fashionClicked"}}
// Rules, each named in `problems` when broken:
//  - layout: at least three groups; the first part of the last group holds the sets (its name
//    contains "set"); group 2 has the trousers ("Quan") as part 1 and the skirts ("Vay") as
//    part 2; no other part's name says set, Quan or Vay, and no item's slot name does either;
//  - names: titles, part and slot names non-empty; part names unique; no part or slot name is
//    contained in another one, and no item's skin name contains another part's name;
//  - prices: Coin, Gem or Ads, coins and gems above 0;
//  - the editor record: its look starts with a base skin that contains no part name and is no
//    item, the rest of the look is the worn list, and every name in it is an item of the catalogue.
// Malformed entries are left out.
WardrobeCatalogue ParseWardrobeCatalogue(const engine::Json& file, Problems& problems);
WardrobeCatalogue LoadWardrobeCatalogue(const std::string& path, Problems& problems);

// Every item's skin name, in catalogue order.
std::vector<std::string> AllItemSkins(const FashionData& data);
