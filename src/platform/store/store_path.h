#pragma once
// Where the preference database lives by default: the user's data directory under the XDG
// rules, $XDG_DATA_HOME/purrloft/store.sqlite, else $HOME/.local/share/purrloft/store.sqlite.
#include <string>
#include <string_view>

namespace engine {

// The path for the given environment values (either may be empty); a relative XDG_DATA_HOME
// is ignored, as the XDG rules require. Empty when neither gives an absolute directory.
std::string StorePathFor(std::string_view xdgDataHome, std::string_view home);

// The path for this process's environment, with its directory created. Empty (after a
// warning) when no data directory can be found; the database then runs in memory.
std::string DefaultStorePath();

}  // namespace engine
