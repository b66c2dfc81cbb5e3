/*
 * Decodes UTF-8 one code point at a time, moving `pos` past what was read and returning U+FFFD for
 * malformed or truncated sequences; `pos` must be inside the string.
 */
#include "platform/render/utf8.h"

namespace engine {

char32_t NextCodePoint(std::string_view s, std::size_t& pos) {
  constexpr char32_t kReplacement = 0xFFFD;
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char lead = byte(pos);
  int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
  if (extra < 0 || pos + extra >= s.size()) {
    ++pos;
    return kReplacement;
  }
  // Keeps the payload bits of the lead byte: for three bytes the mask is 0x0F, so 0xE2 gives 2.
  char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    unsigned char b = byte(pos + i);
    if ((b & 0xC0) != 0x80) {
      // Skips only the lead byte, so a valid character right after it is still decoded.
      ++pos;
      return kReplacement;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  pos += extra + 1;
  return cp;
}

}  // namespace engine
