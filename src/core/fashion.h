#pragma once
// The wardrobe catalogue and the saved wardrobe record. Clothes are skins of the cat's skeleton,
// each named partName + "/" + slotName.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/food.h"
#include "platform/base/json.h"

enum class DataState : std::int32_t { Locked = 0, Unlocked = 1, Using = 2 };

// One item.
struct Fashion {
  std::string slotName;
  std::string icon;
  DataState state = DataState::Locked;  // run time, rebuilt from the saved record
  DataStateLocked unlockedValue;
};

// One body part or category, a tab of the shop.
struct FashionPart {
  std::string partTitle;
  std::string partName;
  std::vector<Fashion> fashions;
  std::string iconOn, iconOff;
  bool isClicked = false;  // run time: opened in the shop
};

struct FashionPartGroup {
  std::string groupTitle;
  std::vector<FashionPart> fashionParts;
  bool isClicked = false;  // run time: every part opened
};

struct FashionData {
  std::vector<FashionPartGroup> groups;
};

// The saved record. fashionSkin[0] is the base skin, never an item and never removed.
struct FashionDataSave {
  std::vector<std::string> fashionUnlocked;
  std::vector<std::string> fashionSkin;
  std::vector<std::string> fashionUsing;
  std::vector<std::string> fashionClicked;
  bool operator==(const FashionDataSave&) const = default;
};

PURR_JSON_RECORD(FashionDataSave, fashionUnlocked, fashionSkin, fashionUsing, fashionClicked)

// Reads a saved record. Fields that are missing or not lists of strings take `fallback`'s
// value (a worn list is rebuilt from the other one when only one of them survived); `problems`
// collects what was wrong. Null when the text is not a JSON object at all.
std::optional<FashionDataSave> ParseFashionRecord(std::string_view text, const FashionDataSave& fallback,
                                                  std::vector<std::string>& problems);
