#pragma once
// Texts drawn once into textures and kept while they are on screen, one texture per
// (string, pixel size, colour, style). Texts with no colour markup, emoji or outline are
// drawn white and tinted when drawn, so a colour or fade animation reuses one texture.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/font_library.h"
#include "platform/render/rich_text.h"
#include "platform/render/sdl_handles.h"

namespace engine {

struct TextRequest {
  std::string_view text;
  int pixelSize = 0;     // the size it is drawn at, in output pixels
  float fontSize = 48;   // the element's size, in layout pixels
  float wrapWidth = 0;   // layout pixels; 0 = no wrapping
  float alignX = 0.5f;   // 0 left, 0.5 centre, 1 right
  bool bold = false;
  bool richText = true;
  Color color = Color::White();
  Color outlineColor{0, 0, 0, 0};
  float outlineWidth = 0;  // layout pixels
};

struct TextTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;  // pixels, padding included
  int padding = 0;            // room for the outline on each side
  int pixelSize = 0;          // the size it was drawn at (may differ from the request's)
  bool tinted = false;        // true: multiply by the element's colour when drawing
};

class TextCache {
 public:
  TextCache(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

  // Null texture when there is nothing to draw or no font.
  TextTexture Get(const TextRequest& request);
  void BeginFrame();

  // As SvgCache: new sizes per frame for texts already drawn at another size (negative: no
  // limit), and how long an unused texture is kept.
  int resizeBudget = -1;
  int keepFrames = 300;
  int maxPixelSize = 400;
  // Draw every text in its own colour instead of white to be tinted: SDL's software renderer
  // blends tinted textures far more slowly than plain ones, and there a new texture for a
  // colour change costs less than tinting every frame.
  bool bakeColors = false;

  int RasterCount() const { return rasterCount_; }
  bool UsedStandIn() const { return usedStandIn_; }
  std::size_t TextureCount() const;

 private:
  struct Raster {
    int pixelSize = 0;
    std::uint32_t colorKey = 0;
    TextTexture info;
    TexturePtr texture;
    long lastUsed = 0;
  };
  struct Entry {
    std::vector<TextSpan> spans;
    bool tintable = true;
    std::vector<Raster> rasters;
  };

  Entry& Find(const TextRequest& request);
  Raster* Draw(const TextRequest& request, Entry& entry, std::uint32_t colorKey);

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  std::unordered_map<std::string, Entry> entries_;
  std::string keyScratch_;
  long frame_ = 0;
  int budgetUsed_ = 0;
  int rasterCount_ = 0;
  bool usedStandIn_ = false;
};

}  // namespace engine
