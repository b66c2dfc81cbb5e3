/*
 * Measures and draws text with SDL_ttf fonts at one pixel size. Width, LineHeight and FaceFor
 * answer LayoutText; Render then takes the finished block and composes its runs onto a canvas. Run
 * positions are in pixels, so the block must have been laid out at the same size. EmojiScale is
 * applied both when measuring and when drawing, which keeps emoji in the space reserved for them.
 */
#include "platform/render/text_rasterizer.h"

#include <cmath>
#include <string>

#include "platform/render/surface_ops.h"

namespace engine {

namespace {

SDL_Color ToSdl(Color c) {
  // Clamped first, since a component above 1 would wrap around in a Uint8.
  auto byte = [](float v) { return Uint8(std::lround(Clamp01(v) * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace

// The ratio of font heights: text 32 high beside an emoji font 128 high gives 0.25. Falls back to
// 1 when a font is missing or the height would divide by zero.
float TextRasterizer::EmojiScale() {
  TTF_Font* text = fonts_.Get(FontFace::Regular, pixelSize_);
  TTF_Font* emoji = fonts_.Get(FontFace::Emoji, pixelSize_);
  if (!text || !emoji || TTF_FontHeight(emoji) <= 0) return 1;
  return float(TTF_FontHeight(text)) / float(TTF_FontHeight(emoji));
}

float TextRasterizer::Width(std::string_view utf8, FontFace face) {
  TTF_Font* font = fonts_.Get(face, pixelSize_);
  if (!font || utf8.empty()) return 0;
  // SDL_ttf needs a terminated string, which a string_view does not promise.
  std::string text(utf8);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return face == FontFace::Emoji ? w * EmojiScale() : float(w);
}

float TextRasterizer::LineHeight() {
  // The regular face sets the pitch for bold and emoji too, so all lines are evenly spaced.
  TTF_Font* font = fonts_.Get(FontFace::Regular, pixelSize_);
  return font ? float(TTF_FontLineSkip(font)) : float(pixelSize_);
}

FontFace TextRasterizer::FaceFor(char32_t cp, bool bold) {
  FontFace text = bold ? FontFace::Bold : FontFace::Regular;
  if (cp < 0x2000) return text;  // Latin, Vietnamese and punctuation: always the text face
  // The text font wins whenever it has the glyph, so such symbols keep the text colour; a code
  // point neither font has stays with it too.
  if (fonts_.Provides(text, cp) || !fonts_.Provides(FontFace::Emoji, cp)) return text;
  return FontFace::Emoji;
}

SurfacePtr TextRasterizer::RenderRun(const TextRun& run, Color color, int outline) {
  TTF_Font* font = fonts_.Get(run.face, pixelSize_, outline);
  if (!font) return nullptr;
  std::string text = run.text;
  return SurfacePtr(TTF_RenderUTF8_Blended(font, text.c_str(), ToSdl(color)));
}

// `padding` should be at least `outline`, or the outline is clipped at the canvas edge.
SurfacePtr TextRasterizer::Render(const TextBlock& block, Color color, Color outlineColor, int outline, int padding) {
  int width = int(std::ceil(block.width)) + 2 * padding;
  int height = int(std::ceil(block.height)) + 2 * padding;
  SurfacePtr canvas = MakeCanvas(width, height);
  if (!canvas) return nullptr;
  TTF_Font* text = fonts_.Get(FontFace::Regular, pixelSize_);
  int ascent = text ? TTF_FontAscent(text) : pixelSize_;

  for (std::size_t i = 0; i < block.lines.size(); ++i) {
    int top = padding + int(std::lround(i * block.lineHeight));
    for (const TextRun& run : block.lines[i].runs) {
      int x = padding + int(std::lround(run.x));
      // A run's own colour still fades with the alpha of the whole text.
      Color c = run.hasColor ? Color{run.color.r, run.color.g, run.color.b, run.color.a * color.a} : color;
      if (run.face == FontFace::Emoji) {
        // The emoji font is big; it is touched only by texts that have emoji.
        TTF_Font* emoji = fonts_.Get(FontFace::Emoji, pixelSize_);
        // Drawn in white and without an outline, because the glyphs carry their own colours.
        SurfacePtr glyphs = RenderRun(run, Color::White(), 0);
        if (!glyphs || !emoji) continue;
        float emojiScale = EmojiScale();
        int w = std::max(1, int(std::lround(glyphs->w * emojiScale)));
        int h = std::max(1, int(std::lround(glyphs->h * emojiScale)));
        SurfacePtr scaled = ScaleSmooth(glyphs.get(), w, h);
        // Puts the emoji on the text's baseline: with ascent 30 and an emoji ascent of 100 scaled
        // by 0.25, it is drawn 5 pixels below the line's top.
        int baseline = top + ascent - int(std::lround(TTF_FontAscent(emoji) * emojiScale));
        BlendOver(canvas.get(), scaled.get(), x, baseline);
        continue;
      }
      if (outline > 0) {
        // The outlined glyphs are `outline` pixels bigger on every side.
        SurfacePtr ring = RenderRun(run, outlineColor, outline);
        BlendOver(canvas.get(), ring.get(), x - outline, top - outline);
      }
      SurfacePtr glyphs = RenderRun(run, c, 0);
      BlendOver(canvas.get(), glyphs.get(), x, top);
    }
  }
  return canvas;
}

}  // namespace engine
