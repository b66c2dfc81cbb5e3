#pragma once
// A preference store that lives only in memory: for tests and headless runs. Save() keeps
// nothing but counts the calls, so tests of callers can check when they flush.
#include "platform/store/pref_map.h"
#include "platform/store/pref_store.h"

namespace engine {

class MemoryPrefStore final : public PrefStore {
 public:
  bool HasKey(std::string_view key) const override { return values_.Has(key); }
  int GetInt(std::string_view key, int defaultValue) const override { return values_.GetInt(key, defaultValue); }
  float GetFloat(std::string_view key, float defaultValue) const override {
    return values_.GetFloat(key, defaultValue);
  }
  std::string GetString(std::string_view key, std::string_view defaultValue) const override {
    return values_.GetString(key, defaultValue);
  }

  void SetInt(std::string_view key, int value) override { values_.Set(key, value); }
  void SetFloat(std::string_view key, float value) override { values_.Set(key, value); }
  void SetString(std::string_view key, std::string_view value) override { values_.Set(key, std::string(value)); }
  void DeleteKey(std::string_view key) override { values_.Erase(key); }
  void DeleteAll() override { values_.Clear(); }

  bool Save() override;

  int SaveCount() const { return saveCount_; }
  const PrefMap& Values() const { return values_; }

 private:
  PrefMap values_;
  int saveCount_ = 0;
};

}  // namespace engine
