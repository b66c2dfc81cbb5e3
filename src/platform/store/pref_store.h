#pragma once
// A key-value preference store: ints, floats and strings under string keys. Writes are held
// in memory until Save(), which makes every pending change durable at once.
#include <string>
#include <string_view>

#include "platform/store/store_status.h"

namespace engine {

enum class PrefType { None, Int, Float, String };

class PrefStore {
 public:
  virtual ~PrefStore() = default;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual int GetInt(std::string_view key, int defaultValue) const = 0;
  virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;

  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;

  // Makes every change since the last Save durable; returns false (after logging) on failure.
  // Inside a transaction it only asks for the commit at the transaction's end, and returns true.
  virtual bool Save() = 0;
  // One player action, one commit: between BeginTransaction() and its EndTransaction(), Save()
  // writes nothing, and the outermost EndTransaction() makes every change since then durable at
  // once (when a Save was asked for). A kill before that end leaves none of them. Transactions
  // nest into the outermost; use PrefTransaction rather than calling these by hand.
  virtual void BeginTransaction() = 0;
  // False (after logging) when the commit at the outermost end failed; the changes stay pending.
  virtual bool EndTransaction() = 0;
  // Whether saves reach the disk right now; a store that keeps nothing on disk is always fine.
  virtual StoreStatus Status() const { return {}; }

  // Which type the key holds. A typed read answers its default for another type, so two
  // different defaults coming back equal means the value is stored as that type; a float that
  // reads NaN either way is a float too.
  PrefType TypeOf(std::string_view key) const {
    if (!HasKey(key)) return PrefType::None;
    if (GetInt(key, 1) == GetInt(key, 2)) return PrefType::Int;
    const float f = GetFloat(key, 1);
    if (f == GetFloat(key, 2) || f != f) return PrefType::Float;
    return PrefType::String;
  }
};

}  // namespace engine
