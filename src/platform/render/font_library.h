#pragma once
// The open fonts, one per (face, pixel size, outline). Font files are read once and opened
// from memory at each size. A face with no file logs one warning and yields no font, so its
// texts are skipped rather than crashing the frame.
#include <map>
#include <string>
#include <tuple>

#include "platform/render/font_locator.h"
#include "platform/render/sdl_handles.h"
#include "platform/render/text_layout.h"

namespace engine {

class FontLibrary {
 public:
  explicit FontLibrary(FontFiles files);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The colour emoji font is a bitmap font of one size: it is opened at that size and its
  // glyphs are scaled to the text around them.
  static constexpr int kEmojiSize = 109;

  // Null when the face has no usable file. For Emoji, pixelSize and outline are ignored.
  TTF_Font* Get(FontFace face, int pixelSize, int outline = 0);
  // Whether the face has a glyph for the code point.
  bool Provides(FontFace face, char32_t codePoint);
  bool Available(FontFace face);
  // Closes every font when more than `maxOpen` are open (an animated scale opens many sizes).
  // Call it between frames only: it invalidates the pointers Get returned.
  void Trim(std::size_t maxOpen = 48);

 private:
  struct File {
    std::string path;
    std::string bytes;
    bool tried = false;
    bool ok = false;
  };
  File* FileFor(FontFace face);
  bool Read(File& file, const char* what);

  bool ttfReady_ = false;
  File regular_, bold_, emoji_;
  bool syntheticBold_ = false;  // no bold file: the regular one drawn with a bold style
  std::map<std::tuple<int, int, int>, FontPtr> fonts_;
};

}  // namespace engine
