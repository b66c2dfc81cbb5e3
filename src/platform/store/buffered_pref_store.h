#pragma once
// A preference store over one table of the preference database. Reads come from a map loaded
// when the database opened; writes change that map at once and are remembered as pending, and
// Save() writes every pending change (and a pending DeleteAll) in one committed transaction.
// Without a database (the in-memory fallback) it keeps working but Save() reports failure.
#include <sqlite3.h>

#include <map>
#include <optional>
#include <string>

#include "platform/store/pref_map.h"
#include "platform/store/pref_store.h"
#include "platform/store/pref_table.h"

namespace engine {

class BufferedPrefStore final : public PrefStore {
 public:
  explicit BufferedPrefStore(const PrefTable& table) : table_(table) {}

  // Starts from `loaded` over `db` (null for memory only); forgets anything pending.
  void Attach(sqlite3* db, PrefMap loaded);

  bool HasKey(std::string_view key) const override { return values_.Has(key); }
  int GetInt(std::string_view key, int defaultValue) const override { return values_.GetInt(key, defaultValue); }
  float GetFloat(std::string_view key, float defaultValue) const override {
    return values_.GetFloat(key, defaultValue);
  }
  std::string GetString(std::string_view key, std::string_view defaultValue) const override {
    return values_.GetString(key, defaultValue);
  }

  void SetInt(std::string_view key, int value) override { Write(key, value); }
  void SetFloat(std::string_view key, float value) override { Write(key, value); }
  void SetString(std::string_view key, std::string_view value) override { Write(key, std::string(value)); }
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;

  bool Save() override;

  bool HasPendingChanges() const { return pendingDeleteAll_ || !pending_.empty(); }

 private:
  void Write(std::string_view key, PrefValue value);
  bool WritePending();

  const PrefTable& table_;
  sqlite3* db_ = nullptr;
  PrefMap values_;
  // nullopt marks a pending delete.
  std::map<std::string, std::optional<PrefValue>, std::less<>> pending_;
  bool pendingDeleteAll_ = false;
  bool warnedMemoryOnly_ = false;
};

}  // namespace engine
