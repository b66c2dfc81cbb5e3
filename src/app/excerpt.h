#pragma once
// How error messages quote what the user wrote: a script line or an option may be any length
// and hold any bytes, and a message must stay one readable line.
#include <string>
#include <string_view>

namespace app {

// The start of `text`, at most 40 bytes (cut between UTF-8 characters, "..." when cut), with
// control characters shown as '?'.
std::string Excerpt(std::string_view text);

}  // namespace app
