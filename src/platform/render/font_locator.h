#pragma once
// Finds the fonts on this machine: a sans-serif face with every Vietnamese glyph (DejaVu
// Sans) in regular and bold, and the colour emoji font. Fonts come from the system, not the
// game's assets.
#include <string>
#include <vector>

namespace engine {

struct FontFiles {
  std::string regular;  // empty: not found
  std::string bold;
  std::string emoji;
};

// Looks in $PURR_FONT_DIR, the usual font folders of Linux distributions and macOS, and
// finally asks fontconfig's fc-match.
FontFiles FindSystemFonts();

// The first file of `names` found in `dirs`; empty when none exists.
std::string FindFontFile(const std::vector<std::string>& dirs, const std::vector<std::string>& names);

}  // namespace engine
