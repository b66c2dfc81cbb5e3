#pragma once
// The language texts built in code should use right now: the language manager's while it
// exists, else the saved choice (for code that runs before or without the manager).
#include "framework/language/language.h"

Language CurrentLanguage();
