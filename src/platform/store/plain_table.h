#pragma once
// The table of values kept in clear, such as the consent strings that other services read
// and write under their own fixed names: one row per key with a type word ("int", "float",
// "string") and the value as SQLite's own integer, real or text.
#include "platform/store/pref_table.h"

namespace engine {

class PlainTable final : public PrefTable {
 public:
  const char* Name() const override;
  int Load(sqlite3* db, PrefMap& into) const override;
  int Put(sqlite3* db, std::string_view key, const PrefValue& value) const override;
};

}  // namespace engine
