#pragma once
// What a store has changed since its last save: a pending wipe, then each key's latest write or
// delete. A save writes all of it at once or none of it.
#include <map>
#include <optional>
#include <string>

#include "platform/store/pref_map.h"

namespace engine {

struct PrefChanges {
  bool deleteAll = false;
  // nullopt marks a delete.
  std::map<std::string, std::optional<PrefValue>, std::less<>> keys;

  bool Empty() const { return !deleteAll && keys.empty(); }
};

// Applies `changes` to `map` as a save would apply them to the stored rows.
void ApplyChanges(const PrefChanges& changes, PrefMap& map);

}  // namespace engine
