/*
 * Forwards each static call to the saved values of whichever game state is current when the call
 * is made. Nothing is decided or kept here: the key prefix, type checks, defaults and flushes all
 * come from SavedValues, so a change of behaviour belongs there.
 */
#include "core/my_pref.h"

#include "core/game_state.h"

namespace {
// Looked up afresh on every call; a reference kept in a static would go on pointing at the old
// state's values after the current state changed.
SavedValues& Prefs() { return GameState::Current().Prefs(); }
}  // namespace

std::string MyPref::StoredKey(std::string_view key) { return Prefs().StoredKey(key); }
bool MyPref::HasKey(std::string_view key) { return Prefs().HasKey(key); }
int MyPref::GetInt(std::string_view key, int defaultValue) { return Prefs().GetInt(key, defaultValue); }
void MyPref::SetInt(std::string_view key, int value) { Prefs().SetInt(key, value); }
float MyPref::GetFloat(std::string_view key, float defaultValue) { return Prefs().GetFloat(key, defaultValue); }
void MyPref::SetFloat(std::string_view key, float value) { Prefs().SetFloat(key, value); }
std::string MyPref::GetString(std::string_view key, std::string_view defaultValue) {
  return Prefs().GetString(key, defaultValue);
}
void MyPref::SetString(std::string_view key, std::string_view value) { Prefs().SetString(key, value); }
bool MyPref::GetBool(std::string_view key, bool defaultValue) { return Prefs().GetBool(key, defaultValue); }
void MyPref::SetBool(std::string_view key, bool value) { Prefs().SetBool(key, value); }
void MyPref::Delete(std::string_view key) { Prefs().Delete(key); }
void MyPref::DeleteAll() { Prefs().DeleteAll(); }
engine::PrefTransaction MyPref::Transaction() { return Prefs().Transaction(); }
