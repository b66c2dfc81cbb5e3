/*
 * Turns marked-up text into styled spans in three passes. Tokenize cuts the string at the tags it
 * recognises, MarkUnpaired flags those without a partner as literal, and ParseRichText walks the
 * tokens with a bold depth and a colour stack. Pairing must come before the walk, which pops the
 * stack without checking that it holds anything. Tokens are views into the caller's string, while
 * spans own copies and can outlive it.
 */
#include "platform/render/rich_text.h"

#include <array>
#include <cctype>

namespace engine {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct NamedColor {
  std::string_view name;
  unsigned rgb;
};

// Names must be lower case, because the value is lowered before it is compared. The search is
// linear, so the order is free.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", 0x00ffff},   {"black", 0x000000},     {"blue", 0x0000ff},    {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},   {"darkblue", 0x0000a0},  {"fuchsia", 0xff00ff}, {"green", 0x008000},
    {"grey", 0x808080},   {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"magenta", 0xff00ff},
    {"maroon", 0x800000}, {"navy", 0x000080},      {"olive", 0x808000},   {"orange", 0xffa500},
    {"purple", 0x800080}, {"red", 0xff0000},       {"silver", 0xc0c0c0},  {"teal", 0x008080},
    {"white", 0xffffff},  {"yellow", 0xffff00},
}};

// The cast matters for bytes above 127, as in UTF-8 text: where char is signed they are negative,
// which tolower does not accept.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

enum class TokenKind { Text, OpenBold, CloseBold, OpenColor, CloseColor };

// The colour has meaning only for OpenColor. A literal token keeps its kind but is printed like
// text.
struct Token {
  TokenKind kind;
  std::string_view source;  // the characters as written, shown when the tag does not pair up
  Color color;
  bool literal = false;
};

// Reads the tag between '<' and '>' (exclusive); nullopt when it is not markup we know.
std::optional<Token> ReadTag(std::string_view inner, std::string_view source) {
  std::string tag = Lower(inner);
  if (tag == "b") return Token{TokenKind::OpenBold, source, {}};
  if (tag == "/b") return Token{TokenKind::CloseBold, source, {}};
  if (tag == "/color") return Token{TokenKind::CloseColor, source, {}};
  constexpr std::string_view kColor = "color=";
  if (tag.rfind(kColor, 0) != 0) return std::nullopt;
  // Cut from the original spelling; lowering works byte by byte, so the offset is the same in both
  // strings.
  std::string_view value = inner.substr(kColor.size());
  // The size test stops a lone quote from counting as both the opening and the closing one.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  auto color = ParseMarkupColor(value);
  if (!color) return std::nullopt;
  return Token{TokenKind::OpenColor, source, *color};
}

std::vector<Token> Tokenize(std::string_view text) {
  std::vector<Token> tokens;
  std::size_t textStart = 0;
  // Adjacent tags leave nothing between them, and no empty token is made for that.
  auto flushText = [&](std::size_t end) {
    if (end > textStart) tokens.push_back({TokenKind::Text, text.substr(textStart, end - textStart), {}});
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '<') continue;
    std::size_t close = text.find('>', i + 1);
    // With no '>' ahead, no later '<' can close either, so the rest goes out in the final flush.
    if (close == std::string_view::npos) break;
    // A '<' inside the candidate means this one was just a character ("a < b <b>c</b>").
    std::size_t nested = text.find('<', i + 1);
    if (nested < close) continue;
    auto tag = ReadTag(text.substr(i + 1, close - i - 1), text.substr(i, close - i + 1));
    // textStart stays put, so an unknown tag remains inside the surrounding run of text.
    if (!tag) continue;
    flushText(i);
    tokens.push_back(*tag);
    textStart = close + 1;
    // The loop's increment then resumes after the '>'. In "a<b>c", the tag spans 1 to 3, "a" is
    // flushed and the next text starts at 4.
    i = close;
  }
  flushText(text.size());
  return tokens;
}

// Pairs openers with closers of the same kind; whatever is left over becomes text.
void MarkUnpaired(std::vector<Token>& tokens) {
  // Separate stacks let bold and colour overlap without nesting, as in
  // "<b><color=red>x</b></color>". A closer takes the latest opener of its kind, so in
  // "<b>x<b>y</b>" the first tag is the one left over.
  std::vector<std::size_t> bold, color;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    Token& t = tokens[i];
    switch (t.kind) {
      case TokenKind::OpenBold: bold.push_back(i); break;
      case TokenKind::OpenColor: color.push_back(i); break;
      case TokenKind::CloseBold:
        if (bold.empty()) t.literal = true; else bold.pop_back();
        break;
      case TokenKind::CloseColor:
        if (color.empty()) t.literal = true; else color.pop_back();
        break;
      case TokenKind::Text: break;
    }
  }
  for (std::size_t i : bold) tokens[i].literal = true;
  for (std::size_t i : color) tokens[i].literal = true;
}

// Text in the same style as the last span is joined to it, so "<b>a</b><b>c</b>" gives one bold
// span "ac", and a literal tag merges with its neighbours. Empty text adds no span.
void Append(std::vector<TextSpan>& spans, std::string_view text, bool bold, const std::vector<Color>& colors) {
  if (text.empty()) return;
  TextSpan style{{}, bold, !colors.empty(), colors.empty() ? Color{} : colors.back()};
  if (!spans.empty()) {
    TextSpan& last = spans.back();
    if (last.bold == style.bold && last.hasColor == style.hasColor && last.color == style.color) {
      last.text.append(text);
      return;
    }
  }
  style.text = std::string(text);
  spans.push_back(std::move(style));
}

}  // namespace

std::optional<Color> ParseMarkupColor(std::string_view value) {
  if (value.empty()) return std::nullopt;
  if (value.front() != '#') {
    std::string name = Lower(value);
    for (const NamedColor& n : kNamedColors)
      if (n.name == name)
        return Color{((n.rgb >> 16) & 0xff) / 255.0f, ((n.rgb >> 8) & 0xff) / 255.0f, (n.rgb & 0xff) / 255.0f, 1};
    return std::nullopt;
  }
  std::string_view hex = value.substr(1);
  std::array<int, 8> d{};
  // The second bound keeps an overlong value inside d; its length is then refused by the switch.
  for (std::size_t i = 0; i < hex.size() && i < d.size(); ++i)
    if ((d[i] = HexDigit(hex[i])) < 0) return std::nullopt;
  switch (hex.size()) {
    // Multiplying by 17 doubles the digit: a is 10 and becomes 170, the same as aa.
    case 3: return Color{d[0] * 17 / 255.0f, d[1] * 17 / 255.0f, d[2] * 17 / 255.0f, 1};
    case 4: return Color{d[0] * 17 / 255.0f, d[1] * 17 / 255.0f, d[2] * 17 / 255.0f, d[3] * 17 / 255.0f};
    case 6: return Color{(d[0] * 16 + d[1]) / 255.0f, (d[2] * 16 + d[3]) / 255.0f, (d[4] * 16 + d[5]) / 255.0f, 1};
    case 8:
      return Color{(d[0] * 16 + d[1]) / 255.0f, (d[2] * 16 + d[3]) / 255.0f, (d[4] * 16 + d[5]) / 255.0f,
                   (d[6] * 16 + d[7]) / 255.0f};
    default: return std::nullopt;
  }
}

std::vector<TextSpan> ParseRichText(std::string_view text, bool richText, bool bold) {
  std::vector<TextSpan> spans;
  if (!richText) {
    Append(spans, text, bold, {});
    return spans;
  }
  std::vector<Token> tokens = Tokenize(text);
  MarkUnpaired(tokens);
  int boldDepth = 0;
  std::vector<Color> colors;
  for (const Token& t : tokens) {
    // The bold argument is a base that tags cannot switch off.
    bool isBold = bold || boldDepth > 0;
    if (t.kind == TokenKind::Text || t.literal) {
      // A literal tag takes the style in force where it stands.
      Append(spans, t.source, isBold, colors);
      continue;
    }
    switch (t.kind) {
      case TokenKind::OpenBold: ++boldDepth; break;
      case TokenKind::CloseBold: --boldDepth; break;
      case TokenKind::OpenColor: colors.push_back(t.color); break;
      // Closing a nested colour brings back the one around it. MarkUnpaired has made sure there is
      // an entry to pop.
      case TokenKind::CloseColor: colors.pop_back(); break;
      case TokenKind::Text: break;
    }
  }
  return spans;
}

}  // namespace engine
