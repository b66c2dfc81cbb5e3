#pragma once
// The run-wide services the home's cat and rooms reach: the body's (the game's state and the
// sounds) and the analytics log, which the services library gives the home but not the body.
#include <string_view>

#include "shared/cat/cat_links.h"

namespace cat_links {

// Logs the analytics event (upper-cased by the manager); dropped without one.
void LogEvent(std::string_view name);

}  // namespace cat_links
