#pragma once
// The language the game's own texts are built in right now.
#include "framework/language/language.h"

// Vietnamese when the saved choice "KEY_LANGUAGE" is 2, English otherwise.
Language CurrentLanguage();
