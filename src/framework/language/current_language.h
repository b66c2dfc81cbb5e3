#pragma once
// The language texts built in code should use right now: the language manager's while it
// exists, else the saved choice (for code that runs before or without the manager).
#include <string>
#include <string_view>

#include "framework/language/language.h"

Language CurrentLanguage();

// The string-table text of `key` in `language`, or in CurrentLanguage().
std::string Localized(std::string_view key, Language language);
std::string Localized(std::string_view key);
