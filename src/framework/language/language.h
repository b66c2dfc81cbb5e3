#pragma once
// The two languages the game speaks. Texts the game builds in code pick their wording by it:
// Vie selects the Vietnamese text, anything else the English one.
#include <cstdint>

enum class Language : std::int32_t { Eng = 0, Vie = 1 };
