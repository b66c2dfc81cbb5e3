#pragma once
// Just enough UTF-8 to walk a string code point by code point.
#include <cstddef>
#include <string_view>

namespace engine {

// Decodes the code point at `pos` and moves `pos` past it. A malformed byte decodes as
// U+FFFD and advances by one, so a walk always ends.
char32_t NextCodePoint(std::string_view s, std::size_t& pos);

}  // namespace engine
