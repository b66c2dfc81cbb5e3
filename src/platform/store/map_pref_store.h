#pragma once
// The one preference store: reads come from a map, writes change that map at once and are
// remembered as pending, and Save() hands every pending change (and a pending DeleteAll) to its
// save step in one go. What the save step does is the only thing that differs per backend: a
// table of the database, a map in memory, or nothing at all (a store that keeps nothing).
#include <string>

#include "platform/store/pref_changes.h"
#include "platform/store/pref_map.h"
#include "platform/store/pref_store.h"
#include "platform/store/store_status.h"

namespace engine {

class PrefSaveStep {
 public:
  virtual ~PrefSaveStep() = default;
  // Makes every change durable at once; false (after logging) leaves what was saved as it was.
  virtual bool Write(const PrefChanges& changes) = 0;
  virtual StoreStatus Status() const { return {}; }
};

class MapPrefStore : public PrefStore {
 public:
  // Without a save step, Save() succeeds and keeps nothing.
  explicit MapPrefStore(PrefSaveStep* step = nullptr) : step_(step) {}
  MapPrefStore(const MapPrefStore&) = delete;
  MapPrefStore& operator=(const MapPrefStore&) = delete;

  // Starts again from what the backend holds; anything pending is forgotten.
  void Load(PrefMap loaded);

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

  // A failed save keeps every change pending, so the next Save() tries all of them again.
  bool Save() override;
  void BeginTransaction() override { ++transactionDepth_; }
  bool EndTransaction() override;
  StoreStatus Status() const override { return step_ ? step_->Status() : StoreStatus{}; }

  bool HasPendingChanges() const { return !pending_.Empty(); }
  // Every call of Save(), with or without changes, inside a transaction or not: tests of callers
  // check when they flush. The commit at a transaction's end is not a call.
  int SaveCount() const { return saveCount_; }
  const PrefMap& Values() const { return values_; }

 private:
  void Write(std::string_view key, PrefValue value);
  bool Commit();

  PrefSaveStep* step_;
  PrefMap values_;
  PrefChanges pending_;
  int saveCount_ = 0;
  int transactionDepth_ = 0;
  // A Save was asked for inside the running transaction.
  bool commitAtEnd_ = false;
};

}  // namespace engine
