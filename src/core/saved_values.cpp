/*
 * Puts typed reads and writes on top of the preference store. A read goes through Holds, which
 * checks the stored type first, and falls back to the caller's default when the value is absent or
 * unusable; nothing is repaired in the store by reading. Writes go straight to the store, and all
 * but the bool ones ask it to save at once.
 */
#include "core/saved_values.h"

#include <cmath>

#include "platform/base/log.h"

const char* SavedTypeName(SavedType type) {
  switch (type) {
    case SavedType::None: return "nothing";
    case SavedType::Int: return "an int";
    case SavedType::Float: return "a float";
    case SavedType::String: return "a string";
  }
  return "?";
}

std::string SavedValues::StoredKey(std::string_view key) const {
  // Changing the identifier or the order of the two parts would leave every value already saved
  // out of reach.
  std::string k = _appId;
  k += key;
  return k;
}

SavedType SavedValues::TypeOf(std::string_view key) const { return _store.TypeOf(StoredKey(key)); }

void SavedValues::WarnOnce(std::string_view key, const std::string& message) {
  // Remembered by key alone, not by message: after one warning about a key, a different problem
  // with the same key stays silent for the life of this object.
  if (!_warned.emplace(key).second) return;
  engine::Log::Warning(message);
}

int SavedValues::NotBelowZero(std::string_view key, int value) {
  // The stored number is left negative; only the value handed back is corrected, until the game
  // next writes the key.
  if (value >= 0) return value;
  WarnOnce(key, "Saved " + std::string(key) + " is " + std::to_string(value) + ", below 0; 0 is used");
  return 0;
}

bool SavedValues::Holds(std::string_view key, SavedType expected) {
  SavedType held = TypeOf(key);
  if (held == expected) return true;
  // An absent key is normal on a first run and gets no warning. No conversion is tried between
  // types: an int stored where a float belongs counts as damage.
  if (held != SavedType::None)
    WarnOnce(key, "Saved " + std::string(key) + " is damaged: it holds " + SavedTypeName(held) + " where " +
                      SavedTypeName(expected) + " belongs; the default is used until the game writes it again");
  return false;
}

std::optional<int> SavedValues::ReadInt(std::string_view key) {
  if (!Holds(key, SavedType::Int)) return std::nullopt;
  return _store.GetInt(StoredKey(key), 0);
}

std::optional<float> SavedValues::ReadFloat(std::string_view key) {
  if (!Holds(key, SavedType::Float)) return std::nullopt;
  return _store.GetFloat(StoredKey(key), 0.0f);
}

std::optional<std::string> SavedValues::ReadString(std::string_view key) {
  if (!Holds(key, SavedType::String)) return std::nullopt;
  std::string value = _store.GetString(StoredKey(key), "");
  // The limit itself is allowed: 65536 bytes are returned, 65537 are refused. SetString draws the
  // line at the same place, so whatever it accepts can be read back.
  if (value.size() <= kMaxStringBytes) return value;
  // Nothing the game saves comes near this; reading it in full would only spread the damage.
  WarnOnce(key, "Saved " + std::string(key) + " is damaged: it holds " + std::to_string(value.size()) +
                    " bytes, more than the " + std::to_string(kMaxStringBytes) +
                    " a saved value may; the default is used until the game writes it again");
  return std::nullopt;
}

bool SavedValues::HasKey(std::string_view key) const { return _store.HasKey(StoredKey(key)); }

int SavedValues::GetInt(std::string_view key, int defaultValue) { return ReadInt(key).value_or(defaultValue); }

void SavedValues::SetInt(std::string_view key, int value) {
  _store.SetInt(StoredKey(key), value);
  _store.Save();
}

float SavedValues::GetFloat(std::string_view key, float defaultValue) { return ReadFloat(key).value_or(defaultValue); }

void SavedValues::SetFloat(std::string_view key, float value) {
  _store.SetFloat(StoredKey(key), value);
  _store.Save();
}

std::string SavedValues::GetString(std::string_view key, std::string_view defaultValue) {
  if (auto s = ReadString(key)) return *s;
  return std::string(defaultValue);
}

void SavedValues::SetString(std::string_view key, std::string_view value) {
  if (value.size() > kMaxStringBytes) {
    // It would read back as damage: the saved value stays as it was.
    engine::Log::Warning("Not saving " + std::string(key) + ": " + std::to_string(value.size()) + " bytes is more than the " +
                         std::to_string(kMaxStringBytes) + " a saved value may hold");
    return;
  }
  _store.SetString(StoredKey(key), value);
  _store.Save();
}

// The default travels as 1 or 0 and counts only when no int is stored. A stored 2 therefore reads
// as false even if the default is true.
bool SavedValues::GetBool(std::string_view key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) == 1; }

// Bools share the int type in the store, so ReadInt and TypeOf see them as ints. No save follows
// here; a caller that can't wait must call Flush.
void SavedValues::SetBool(std::string_view key, bool value) { _store.SetInt(StoredKey(key), value ? 1 : 0); }

void SavedValues::Delete(std::string_view key) { _store.DeleteKey(StoredKey(key)); }

// Takes no key, so it isn't narrowed to the identifier's prefix. Keys already warned about stay
// remembered.
void SavedValues::DeleteAll() { _store.DeleteAll(); }

void SavedValues::Flush() { _store.Save(); }
