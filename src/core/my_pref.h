#pragma once
// The game's typed door to the obscured preference store by key, over the saved values of the
// running game state (see GameState::Current, the one door the scenes use for named values).
// Every key is stored under the application identifier followed by the key, so "Coin" lives at
// "<appId>Coin". Int, float and string writes flush the store at once; bool writes and
// deletions ride along with the next flushing write or with the store's own save at shutdown.
#include <string>
#include <string_view>

#include "platform/store/pref_transaction.h"

class MyPref {
 public:
  static bool HasKey(std::string_view key);
  static int GetInt(std::string_view key, int defaultValue);
  static void SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float defaultValue);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view defaultValue);
  static void SetString(std::string_view key, std::string_view value);
  static bool GetBool(std::string_view key, bool defaultValue);
  static void SetBool(std::string_view key, bool value);
  static void Delete(std::string_view key);
  static void DeleteAll();
  // One player action, one commit: the writes until the returned object goes are committed
  // together at its end (`const auto meal = MyPref::Transaction();`).
  static engine::PrefTransaction Transaction();

  // The key as the store sees it: the application identifier, then the key.
  static std::string StoredKey(std::string_view key);
};
