#pragma once
// The game's door to its obscured preference store, as one object per running game: every key
// lives under the application identifier followed by the key ("Coin" at "<appId>Coin"). Int,
// float and string writes flush the store at once; bool writes and deletions ride along with the
// next flushing write (or an explicit Flush).
//
// A stored value of another type than the reader expects is damage (the store only ever holds
// what the game wrote), and so is a string longer than any the game writes: either reads as the
// caller's default, and the log names the key once a run.
//
// The writes of one player action go in one commit: while the object Transaction() returns
// lives, the flushes wait, and its end (the outermost one, when they nest) commits them all.
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/store/pref_store.h"
#include "platform/store/pref_transaction.h"

// Which type a saved value holds.
using SavedType = engine::PrefType;

class SavedValues {
 public:
  SavedValues(engine::PrefStore& store, std::string appId) : _store(store), _appId(std::move(appId)) {}

  bool HasKey(std::string_view key) const;
  int GetInt(std::string_view key, int defaultValue);
  void SetInt(std::string_view key, int value);
  float GetFloat(std::string_view key, float defaultValue);
  void SetFloat(std::string_view key, float value);
  std::string GetString(std::string_view key, std::string_view defaultValue);
  void SetString(std::string_view key, std::string_view value);
  // The int 1 is true; any other int is false.
  bool GetBool(std::string_view key, bool defaultValue);
  void SetBool(std::string_view key, bool value);
  void Delete(std::string_view key);
  void DeleteAll();
  // Makes what bool writes and deletions left pending durable now.
  void Flush();
  // Groups every write until the returned object goes into one commit at its end.
  engine::PrefTransaction Transaction() { return engine::PrefTransaction(_store); }

  // The longest string a saved value may hold; anything longer is damage.
  static constexpr std::size_t kMaxStringBytes = 64 * 1024;

  // The stored value when the key holds that type; nullopt when it is absent or of another
  // type (the latter named in the log).
  std::optional<int> ReadInt(std::string_view key);
  std::optional<float> ReadFloat(std::string_view key);
  std::optional<std::string> ReadString(std::string_view key);

  // Which type the key holds, as the store sees it.
  SavedType TypeOf(std::string_view key) const;
  // Logs a warning about a saved value once a run, however often it is read.
  void WarnOnce(std::string_view key, const std::string& message);
  // `value` read from `key`, or 0 (with a warning) when it is negative: counts of things the
  // player has (coins, gems, food) only go below 0 by a hand edit.
  int NotBelowZero(std::string_view key, int value);

  // The key as the store sees it: the application identifier, then the key.
  std::string StoredKey(std::string_view key) const;

 private:
  bool Holds(std::string_view key, SavedType expected);

  engine::PrefStore& _store;
  std::string _appId;
  std::set<std::string, std::less<>> _warned;
};

// The name a type goes by in a warning.
const char* SavedTypeName(SavedType type);
