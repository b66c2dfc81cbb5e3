/*
 * Finds the root tag of an SVG by scanning the text, without a full XML parse, and works out a
 * size from its attributes. FindSvgRoot gives the offset where the attributes begin, Attribute
 * picks out one value, and Length or ViewBoxSize turns it into numbers. Anything unreadable
 * becomes nullopt and counts as absent, which lets SvgIntrinsicSize fall back from width and
 * height to the viewBox.
 */
#include "platform/base/svg_size.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace engine {

namespace {

// isspace is undefined for negative values, which a plain char can hold for non-ASCII bytes.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The value of attribute `name` in the tag text, without quotes.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  // Each pass reads a name, an equals sign and a value, and a name without a value is passed over.
  // Names match exactly, case included, and the first match wins. The result points into the tag's
  // text, so it must not outlive it.
  std::size_t i = 0;
  while (i < tag.size()) {
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    std::size_t nameBegin = i;
    while (i < tag.size() && tag[i] != '=' && !IsSpace(tag[i]) && tag[i] != '>') ++i;
    std::string_view attr = tag.substr(nameBegin, i - nameBegin);
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    if (i >= tag.size() || tag[i] != '=') {
      if (i == nameBegin) ++i;  // a stray character: step over it
      continue;
    }
    ++i;
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    if (i >= tag.size()) break;
    char quote = tag[i];
    std::string_view value;
    if (quote == '"' || quote == '\'') {
      // Only the same kind of quote closes the value, so the other kind may appear inside it.
      std::size_t end = tag.find(quote, i + 1);
      if (end == std::string_view::npos) break;
      value = tag.substr(i + 1, end - i - 1);
      i = end + 1;
    } else {
      std::size_t begin = i;
      while (i < tag.size() && !IsSpace(tag[i]) && tag[i] != '>') ++i;
      value = tag.substr(begin, i - begin);
    }
    if (attr == name) return value;
  }
  return std::nullopt;
}

// A length in pixels; nullopt for percentages and anything unreadable.
std::optional<float> Length(std::string_view text) {
  std::string s(text);
  char* end = nullptr;
  float v = std::strtof(s.c_str(), &end);
  if (end == s.c_str()) return std::nullopt;
  std::string unit(end);
  while (!unit.empty() && IsSpace(unit.back())) unit.pop_back();
  // Zero marks an unknown unit, so "50%" ends as nullopt. Known units convert at 96 pixels to the
  // inch: "72pt" gives 96.
  float scale = 0;
  if (unit.empty() || unit == "px") scale = 1;
  else if (unit == "pt") scale = 96.0f / 72.0f;
  else if (unit == "pc") scale = 16;
  else if (unit == "mm") scale = 96.0f / 25.4f;
  else if (unit == "cm") scale = 96.0f / 2.54f;
  else if (unit == "in") scale = 96;
  // Written as !(v > 0) so that NaN is refused along with zero and negatives.
  if (scale == 0 || !(v > 0)) return std::nullopt;
  return v * scale;
}

std::optional<Vec2> ViewBoxSize(std::string_view text) {
  std::string s(text);
  // strtof skips leading spaces but not commas, so "0,0,24,12" is first made "0 0 24 12", which
  // yields 24 by 12.
  for (char& c : s)
    if (c == ',') c = ' ';
  const char* p = s.c_str();
  float v[4];
  for (float& x : v) {
    char* end = nullptr;
    x = std::strtof(p, &end);
    // No progress means fewer than four numbers.
    if (end == p) return std::nullopt;
    p = end;
  }
  if (!(v[2] > 0) || !(v[3] > 0)) return std::nullopt;
  return Vec2{v[2], v[3]};
}

// Where the root element's attributes start (just past "<svg"), or npos when there is none.
std::size_t FindSvgRoot(std::string_view svg) {
  // The first <svg element outside comments.
  std::size_t at = 0;
  while ((at = svg.find('<', at)) != std::string_view::npos) {
    if (svg.substr(at, 4) == "<!--") {
      // The search resumes at the comment's end, so an <svg inside it is not seen. An unclosed
      // comment hides the rest of the text.
      at = svg.find("-->", at + 4);
      if (at == std::string_view::npos) return at;
      continue;
    }
    std::size_t after = at + 4;
    // The character after the name is checked so that a longer name such as "<svgfoo" does not
    // match.
    if (svg.substr(at, 4) == "<svg" && after < svg.size() &&
        (IsSpace(svg[after]) || svg[after] == '>' || svg[after] == '/'))
      break;
    ++at;
  }
  if (at == std::string_view::npos) return at;
  return at + 4;
}

}  // namespace

bool HasSvgRoot(std::string_view svg) { return FindSvgRoot(svg) != std::string_view::npos; }

std::optional<Vec2> SvgIntrinsicSize(std::string_view svg) {
  std::size_t at = FindSvgRoot(svg);
  if (at == std::string_view::npos) return std::nullopt;
  std::size_t close = svg.find('>', at);
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view tag = svg.substr(at, close - at);

  std::optional<float> w, h;
  std::optional<Vec2> box;
  // A relative width such as "100%" leaves w empty, just like a missing one.
  if (auto v = Attribute(tag, "width")) w = Length(*v);
  if (auto v = Attribute(tag, "height")) h = Length(*v);
  if (auto v = Attribute(tag, "viewBox")) box = ViewBoxSize(*v);
  if (w && h) return Vec2{*w, *h};
  if (!box) return std::nullopt;
  // The missing side follows the viewBox's aspect: width 100 with a 24 by 12 box gives height 100
  // * 12 / 24 = 50.
  if (w) return Vec2{*w, *w * box->y / box->x};
  if (h) return Vec2{*h * box->x / box->y, *h};
  return box;
}

}  // namespace engine
