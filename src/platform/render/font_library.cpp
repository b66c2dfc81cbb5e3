/*
 * Turns a request for a face, size and outline into a cached SDL_ttf font. Get looks in fonts_
 * first; on a miss it goes through FileFor and Read, which load the face's file at most once, and
 * then opens a font over those bytes. Failures are stored in the same map as null entries. Open
 * fonts keep reading from the byte strings in regular_, bold_ and emoji_, so those strings must
 * stay unchanged while a font is open.
 */
#include "platform/render/font_library.h"

#include "platform/base/log.h"
#include "platform/base/asset_file.h"

namespace engine {

namespace {
// The size glyph-coverage questions are asked at; coverage does not depend on it.
constexpr int kProbeSize = 32;
}

FontLibrary::FontLibrary(FontFiles files) {
  regular_.path = std::move(files.regular);
  bold_.path = std::move(files.bold);
  emoji_.path = std::move(files.emoji);
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) Log::Warning(std::string("Text drawing is off: SDL_ttf failed to start (") + TTF_GetError() + ")");
}

FontLibrary::~FontLibrary() {
  // Fonts must be closed while SDL_ttf is still running. Left to member destruction, the map would
  // be emptied only after TTF_Quit.
  fonts_.clear();
  // TTF_Init and TTF_Quit count, so this only closes what this library opened.
  if (ttfReady_) TTF_Quit();
}

bool FontLibrary::Read(File& file, const char* what) {
  if (file.tried) return file.ok;
  // Set before the attempt, so a failure is remembered as ok == false and neither the disk access
  // nor the warning is repeated.
  file.tried = true;
  if (file.path.empty()) {
    Log::Warning(std::string("No ") + what + " font found on this system");
    return false;
  }
  auto bytes = ReadWholeFile(file.path);
  if (!bytes || bytes->empty()) {
    Log::Warning(std::string("Cannot read the ") + what + " font " + file.path);
    return false;
  }
  file.bytes = std::move(*bytes);
  file.ok = true;
  return true;
}

FontLibrary::File* FontLibrary::FileFor(FontFace face) {
  if (!ttfReady_) return nullptr;
  switch (face) {
    case FontFace::Regular: return Read(regular_, "text") ? &regular_ : nullptr;
    case FontFace::Emoji: return Read(emoji_, "emoji") ? &emoji_ : nullptr;
    case FontFace::Bold:
      if (Read(bold_, "bold text")) return &bold_;
      // Tells Get to add the bold style, since the bytes it is about to open are the regular
      // face's.
      syntheticBold_ = true;
      return Read(regular_, "text") ? &regular_ : nullptr;
  }
  return nullptr;
}

bool FontLibrary::Available(FontFace face) { return FileFor(face) != nullptr; }

TTF_Font* FontLibrary::Get(FontFace face, int pixelSize, int outline) {
  if (face == FontFace::Emoji) {
    // Fixed before the key is built, so every emoji request shares the entry (Emoji, 109, 0).
    pixelSize = kEmojiSize;
    outline = 0;
  }
  if (pixelSize < 1) return nullptr;
  auto key = std::make_tuple(int(face), pixelSize, outline);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  File* file = FileFor(face);
  if (!file) {
    fonts_[key] = nullptr;  // remembered, so a missing file costs one warning only
    return nullptr;
  }
  // SDL does not copy this memory. The 1 passed to TTF_OpenFontRW hands rw over, so it is closed
  // with the font, or at once if opening fails.
  SDL_RWops* rw = SDL_RWFromConstMem(file->bytes.data(), int(file->bytes.size()));
  FontPtr font(rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr);
  if (!font) {
    Log::Warning("Cannot open the font " + file->path + ": " + TTF_GetError());
    // Later sizes then get null from FileFor, or for Bold the regular file, without another
    // attempt on these bytes.
    file->ok = false;
    fonts_[key] = nullptr;
    return nullptr;
  }
  if (face == FontFace::Bold && syntheticBold_) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
  if (outline > 0) TTF_SetFontOutline(font.get(), outline);
  TTF_Font* raw = font.get();
  fonts_[key] = std::move(font);
  return raw;
}

void FontLibrary::Trim(std::size_t maxOpen) {
  // Null entries count too. Dropping them brings no new warnings for a missing file, because its
  // tried flag stays set.
  if (fonts_.size() > maxOpen) fonts_.clear();
}

bool FontLibrary::Provides(FontFace face, char32_t codePoint) {
  TTF_Font* font = Get(face, kProbeSize);
  return font && TTF_GlyphIsProvided32(font, codePoint) != 0;
}

}  // namespace engine
