#include "app/excerpt.h"

#include <algorithm>

namespace app {

std::string Excerpt(std::string_view text) {
  constexpr std::size_t kMax = 40;
  std::size_t n = std::min(text.size(), kMax);
  // Cut before a UTF-8 continuation byte, so the excerpt stays valid text.
  if (n < text.size())
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  std::string out(text.substr(0, n));
  for (char& ch : out)
    if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) ch = '?';
  if (n < text.size()) out += "...";
  return out;
}

}  // namespace app
