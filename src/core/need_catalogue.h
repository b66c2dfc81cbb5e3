#pragma once
// The editor list of the four needs and how fast each one falls.
#include <string>
#include <vector>

#include "core/catalogue_reader.h"
#include "core/need_math.h"

// Used for a need whose rate is missing or unusable: a full need empties in 18 hours.
inline constexpr float kFallbackReduce = 100.0f / (18.0f * 60.0f);

// {"states": [{"type": "Feeling", "reduce": 0.085}, ...]}: exactly four entries in need order,
// each rate a finite number above 0. Always returns four needs; a bad entry keeps the fallback
// rate and is named in `problems`.
std::vector<State> ParseNeedCatalogue(const engine::Json& file, Problems& problems);
std::vector<State> LoadNeedCatalogue(const std::string& path, Problems& problems);
