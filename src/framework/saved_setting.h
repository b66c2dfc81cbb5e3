#pragma once
// Saved settings read and written below the game state: the same obscured store and the same
// application identifier before every key as the game state's own values, so framework pieces
// (language, boot, sound) keep their settings without reaching up into the game. Every write is
// made durable at once.
#include <string>
#include <string_view>

namespace saved_setting {

std::string StoredKey(std::string_view key);
// The saved whole number; `defaultValue` when absent. A value of another type is damage: it
// reads as the default, with a warning naming the key.
int GetInt(std::string_view key, int defaultValue);
void SetInt(std::string_view key, int value);
// An on/off setting, saved as 1 or 0 (the form the game state writes its flags in).
bool GetBool(std::string_view key, bool defaultValue);
void SetBool(std::string_view key, bool value);

}  // namespace saved_setting
