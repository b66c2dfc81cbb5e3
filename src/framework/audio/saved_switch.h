#pragma once
// An on/off setting kept in the game's obscured store, under the application identifier
// followed by the key, as 1 or 0 (the same form the game state writes its flags in). The
// framework sits below the game state, so the audio settings reach the store through here.
#include <string_view>

// The saved value; `defaultValue` when absent. A value of another type than a whole number
// is damage: it reads as the default, with a warning naming the key.
bool ReadSavedSwitch(std::string_view key, bool defaultValue);
// Stores the value and makes it durable at once.
void WriteSavedSwitch(std::string_view key, bool value);
