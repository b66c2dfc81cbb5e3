#pragma once
// Breaks styled spans into lines that fit a width and places runs of one font and colour
// on each line. Everything is measured through TextMetrics, in the pixels of the size the
// text will be drawn at, so the same code serves real fonts and tests.
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/rich_text.h"

namespace engine {

enum class FontFace { Regular, Bold, Emoji };

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual float Width(std::string_view utf8, FontFace face) = 0;
  virtual float LineHeight() = 0;
  // The face that draws a code point of a (bold) span: emoji go to the colour emoji font.
  virtual FontFace FaceFor(char32_t codePoint, bool bold) = 0;
};

struct TextRun {
  std::string text;
  FontFace face = FontFace::Regular;
  bool hasColor = false;
  Color color;
  float x = 0;  // from the left edge of the block, alignment included
  float width = 0;
};

struct TextLine {
  std::vector<TextRun> runs;
  float width = 0;
};

struct TextBlock {
  std::vector<TextLine> lines;
  float width = 0;  // the widest line
  float height = 0;
  float lineHeight = 0;
};

// wrapWidth <= 0 keeps each paragraph on one line. alignX: 0 left, 0.5 centre, 1 right.
TextBlock LayoutText(const std::vector<TextSpan>& spans, TextMetrics& metrics, float wrapWidth, float alignX);

}  // namespace engine
