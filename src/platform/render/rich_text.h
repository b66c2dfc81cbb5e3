#pragma once
// Splits a text with <b>..</b> and <color=#rrggbb>..</color> markup into styled spans. Markup
// that does not pair up (a tag never closed, a stray closing tag, an unknown tag or a bad
// colour) is kept as ordinary text, so a typo shows on screen instead of hiding words.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace engine {

struct TextSpan {
  std::string text;
  bool bold = false;
  bool hasColor = false;  // false: the element's own colour
  Color color;
  bool operator==(const TextSpan&) const = default;
};

// With richText false the whole string is one span and tags are plain characters.
std::vector<TextSpan> ParseRichText(std::string_view text, bool richText, bool bold = false);

// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a colour name ("red", "white", ...).
std::optional<Color> ParseMarkupColor(std::string_view value);

}  // namespace engine
