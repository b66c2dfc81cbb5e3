#pragma once
// One loading tip, in both languages.
#include <string>

#include "platform/base/json.h"

struct LoadingContent {
  std::string Eng;
  std::string Vie;
};
PURR_JSON_RECORD(LoadingContent, Eng, Vie)
