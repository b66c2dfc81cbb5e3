#pragma once
// The editor level table.
#include <string>

#include "core/catalogue_reader.h"
#include "core/level_rule.h"

// {"levels": [{"exp": 100, "reward": 50}, ...]}: at least one level, each threshold a whole
// number above 0 and each reward a whole number of coins, 0 or more. Any problem makes the table
// unusable; the caller decides what to play with instead.
DataLevel ParseLevelCatalogue(const engine::Json& file, Problems& problems);
DataLevel LoadLevelCatalogue(const std::string& path, Problems& problems);
