#pragma once
// Saved settings read and written below the game state: the same obscured store and the same
// application identifier before every key as the game state's own values, so framework pieces
// (language, boot) can keep their one setting without reaching up into the game.
#include <string>
#include <string_view>

namespace saved_setting {

std::string StoredKey(std::string_view key);
int GetInt(std::string_view key, int defaultValue);
void SetInt(std::string_view key, int value);

}  // namespace saved_setting
