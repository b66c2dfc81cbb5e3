#pragma once
// Measures and draws laid-out text with SDL_ttf at one pixel size. Emoji come from the
// colour emoji font, scaled to the height of the text around them.
#include <string_view>

#include "platform/render/font_library.h"
#include "platform/render/text_layout.h"

namespace engine {

class TextRasterizer : public TextMetrics {
 public:
  TextRasterizer(FontLibrary& fonts, int pixelSize) : fonts_(fonts), pixelSize_(pixelSize) {}

  float Width(std::string_view utf8, FontFace face) override;
  float LineHeight() override;
  FontFace FaceFor(char32_t codePoint, bool bold) override;

  // The block drawn on a transparent canvas, `padding` pixels of room on every side (the
  // outline needs it). Runs without a colour of their own use `color`.
  SurfacePtr Render(const TextBlock& block, Color color, Color outlineColor, int outline, int padding);

 private:
  float EmojiScale();
  SurfacePtr RenderRun(const TextRun& run, Color color, int outline);

  FontLibrary& fonts_;
  int pixelSize_;
};

}  // namespace engine
