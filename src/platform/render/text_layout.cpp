/*
 * Lays out styled spans in three steps. Splitter cuts them into glyphs, each a view of bytes with
 * a style index and a kind; Breaker gathers these into words, spaces and newlines and yields an
 * index range per line; LayoutText joins neighbours of one style into runs, then measures and
 * aligns them. Glyphs point into the spans' text, which must stay unchanged during the call, while
 * the finished runs own copies.
 */
#include "platform/render/text_layout.h"

#include <algorithm>

#include "platform/render/utf8.h"

namespace engine {

namespace {

enum class GlyphKind { Char, Space, Newline };

// One code point, or a joined sequence treated as one. `style` indexes Splitter::styles.
struct Glyph {
  std::string_view bytes;
  int style = 0;
  GlyphKind kind = GlyphKind::Char;
};

// Compared member by member: a change of face or colour starts a new run.
struct RunStyle {
  FontFace face;
  bool hasColor;
  Color color;
  bool operator==(const RunStyle&) const = default;
};

// Code points that modify the one before them and must stay in its font.
bool JoinsPrevious(char32_t cp) {
  // Variation selectors, the zero-width joiner, the keycap mark, skin tones, and the tag
  // characters used in some flags.
  return cp == 0xFE0F || cp == 0xFE0E || cp == 0x200D || cp == 0x20E3 || (cp >= 0x1F3FB && cp <= 0x1F3FF) ||
         (cp >= 0xE0020 && cp <= 0xE007F);
}

struct Splitter {
  TextMetrics& metrics;
  std::vector<RunStyle> styles;
  std::vector<Glyph> glyphs;

  // Equal styles get the same index, so later code compares two ints to see whether glyphs can
  // share a run.
  int StyleIndex(const RunStyle& s) {
    for (std::size_t i = 0; i < styles.size(); ++i)
      if (styles[i] == s) return int(i);
    styles.push_back(s);
    return int(styles.size() - 1);
  }

  void Add(const TextSpan& span) {
    std::string_view text = span.text;
    // The code point after a zero-width joiner belongs to the sequence as well: woman, joiner,
    // laptop become one glyph of 4 + 3 + 4 = 11 bytes.
    bool afterJoiner = false;
    for (std::size_t pos = 0; pos < text.size();) {
      std::size_t begin = pos;
      char32_t cp = NextCodePoint(text, pos);
      std::string_view bytes = text.substr(begin, pos - begin);
      // Dropping carriage returns makes CR LF count as a single newline.
      if (cp == '\r') continue;
      // Only onto a glyph right before it in this same string, so the bytes stay one view.
      bool adjacent = !glyphs.empty() && glyphs.back().kind == GlyphKind::Char &&
                      glyphs.back().bytes.data() + glyphs.back().bytes.size() == bytes.data();
      bool sticks = (JoinsPrevious(cp) || afterJoiner) && adjacent;
      afterJoiner = cp == 0x200D;
      if (sticks) {
        // Grow the previous glyph so a sequence is measured and drawn as one.
        Glyph& g = glyphs.back();
        g.bytes = std::string_view(g.bytes.data(), g.bytes.size() + bytes.size());
        continue;
      }
      GlyphKind kind = cp == '\n' ? GlyphKind::Newline : (cp == ' ' || cp == '\t') ? GlyphKind::Space : GlyphKind::Char;
      // Spaces and newlines take the text face directly, so they are never measured in the emoji
      // font.
      FontFace face = kind == GlyphKind::Char ? metrics.FaceFor(cp, span.bold) : (span.bold ? FontFace::Bold : FontFace::Regular);
      glyphs.push_back({bytes, StyleIndex({face, span.hasColor, span.color}), kind});
    }
  }
};

// The text of the glyphs from `begin` that share its style (up to `end`); `next` is set to the
// first glyph after them. Glyphs may come from different spans, so their bytes are copied.
std::string JoinRun(const std::vector<Glyph>& glyphs, std::size_t begin, std::size_t end, std::size_t& next) {
  std::string text;
  // Takes at least one glyph when begin < end, which the callers' loops need in order to advance.
  std::size_t j = begin;
  while (j < end && glyphs[j].style == glyphs[begin].style) text.append(glyphs[j++].bytes);
  next = j;
  return text;
}

// Fills lines greedily. [lineBegin_, lineEnd_) is the line being built, lineWidth_ its width so
// far, and spaces_ the start of spaces seen but not yet placed. Lines() does not reset this state,
// so an object serves one call.
class Breaker {
 public:
  Breaker(TextMetrics& metrics, const std::vector<RunStyle>& styles, const std::vector<Glyph>& glyphs, float wrap)
      : metrics_(metrics), styles_(styles), glyphs_(glyphs), wrap_(wrap) {}

  // Index ranges [begin, end) of the glyphs on each line.
  std::vector<std::pair<std::size_t, std::size_t>> Lines() {
    std::size_t i = 0;
    while (i < glyphs_.size()) {
      GlyphKind kind = glyphs_[i].kind;
      std::size_t end = i + 1;
      while (kind != GlyphKind::Newline && end < glyphs_.size() && glyphs_[end].kind == kind) ++end;
      if (kind == GlyphKind::Newline) {
        // Closes the line even when it is empty, so "a\n\nb" gives three lines and a trailing
        // newline leaves an empty last one.
        EndLine();
        StartLine(end);
        paragraphStart_ = true;
        spaces_ = kNone;
      } else if (kind == GlyphKind::Space) {
        // Spaces are only noted until a word follows, so those at the end of a line add nothing to
        // its width and do not disturb alignment.
        spaces_ = i;
      } else {
        PlaceWord(i, end);
        spaces_ = kNone;
      }
      i = end;
    }
    EndLine();
    return lines_;
  }

 private:
  static constexpr std::size_t kNone = ~std::size_t{0};

  // Each run is measured as a whole string in its own face, because kerning can make it differ
  // from the sum of its glyphs.
  float Measure(std::size_t begin, std::size_t end) const {
    float w = 0;
    for (std::size_t i = begin; i < end;) {
      std::size_t j = i;
      std::string text = JoinRun(glyphs_, i, end, j);
      w += metrics_.Width(text, styles_[glyphs_[i].style].face);
      i = j;
    }
    return w;
  }

  bool Fits(float width) const { return wrap_ <= 0 || width <= wrap_; }

  void PlaceWord(std::size_t begin, std::size_t end) {
    std::size_t withSpaces = spaces_ != kNone ? spaces_ : begin;
    if (lineEnd_ == lineBegin_) {
      // Spaces that open a paragraph are indentation; spaces at a wrap are dropped.
      std::size_t from = paragraphStart_ ? withSpaces : begin;
      float width = Measure(from, end);
      if (Fits(width)) {
        lineBegin_ = from;
        lineEnd_ = end;
        lineWidth_ = width;
        return;
      }
      CutWord(begin, end);
      return;
    }
    // With glyphs 10 wide and a wrap of 100, "aaa bbb" fills 70; " ccc" would bring it to 110, so
    // the line ends there and "ccc" opens the next one without its space.
    float width = Measure(withSpaces, end);
    if (Fits(lineWidth_ + width)) {
      lineEnd_ = end;
      lineWidth_ += width;
      return;
    }
    EndLine();
    StartLine(begin);
    paragraphStart_ = false;
    float wordWidth = Measure(begin, end);
    if (Fits(wordWidth)) {
      lineEnd_ = end;
      lineWidth_ = wordWidth;
      return;
    }
    CutWord(begin, end);
  }

  // A word wider than the line is cut between code points, at least one on each line.
  void CutWord(std::size_t begin, std::size_t end) {
    StartLine(begin);
    for (std::size_t k = begin; k < end; ++k) {
      float w = Measure(k, k + 1);
      // With glyphs 40 wide and a wrap of 100, the third would reach 120 and starts a new line.
      // The first test lets a glyph wider than the wrap stand alone instead of leaving an empty
      // line before it. The last piece stays open for the words that follow.
      if (lineEnd_ > lineBegin_ && !Fits(lineWidth_ + w)) {
        EndLine();
        StartLine(k);
        paragraphStart_ = false;
      }
      lineEnd_ = k + 1;
      lineWidth_ += w;
    }
  }

  void StartLine(std::size_t at) {
    // Equal ends mark the line as empty, which is what PlaceWord tests.
    lineBegin_ = lineEnd_ = at;
    lineWidth_ = 0;
  }

  void EndLine() { lines_.emplace_back(lineBegin_, lineEnd_); }

  TextMetrics& metrics_;
  const std::vector<RunStyle>& styles_;
  const std::vector<Glyph>& glyphs_;
  float wrap_;
  std::vector<std::pair<std::size_t, std::size_t>> lines_;
  std::size_t lineBegin_ = 0, lineEnd_ = 0;
  std::size_t spaces_ = kNone;
  bool paragraphStart_ = true;
  float lineWidth_ = 0;
};

}  // namespace

TextBlock LayoutText(const std::vector<TextSpan>& spans, TextMetrics& metrics, float wrapWidth, float alignX) {
  Splitter split{metrics, {}, {}};
  for (const TextSpan& s : spans) split.Add(s);

  TextBlock block;
  // Set before the early return, so an empty text still reports its line height.
  block.lineHeight = metrics.LineHeight();
  if (split.glyphs.empty()) return block;
  for (auto [begin, end] : Breaker(metrics, split.styles, split.glyphs, wrapWidth).Lines()) {
    TextLine line;
    std::size_t i = begin;
    while (i < end) {
      std::size_t j = i;
      std::string text = JoinRun(split.glyphs, i, end, j);
      const RunStyle& st = split.styles[split.glyphs[i].style];
      // The run starts where the line ends so far; its alignment shift is added once all lines are
      // known.
      TextRun run{std::move(text), st.face, st.hasColor, st.color, line.width, 0};
      run.width = metrics.Width(run.text, st.face);
      line.width += run.width;
      line.runs.push_back(std::move(run));
      i = j;
    }
    block.width = std::max(block.width, line.width);
    block.lines.push_back(std::move(line));
  }
  for (TextLine& line : block.lines) {
    // Aligned within the widest line, not the wrap width: a line of 60 in a block of 100 moves by
    // 20 when centred and by 40 when right-aligned.
    float shift = (block.width - line.width) * alignX;
    for (TextRun& r : line.runs) r.x += shift;
  }
  block.height = block.lineHeight * float(block.lines.size());
  return block;
}

}  // namespace engine
