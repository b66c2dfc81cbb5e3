/*
 * Finds or makes the texture for a text. Find picks an Entry by string and style, which holds the
 * parsed spans; inside it, rasters differ by pixel size and colour key, and the key is 0 for
 * tintable text so that one white texture serves every colour. Get returns an exact match, or the
 * nearest size once the budget is spent, or has Draw lay out and render a new one. BeginFrame ages
 * the rasters and renews the budget.
 */
#include "platform/render/text_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/render/text_layout.h"
#include "platform/render/text_rasterizer.h"
#include "platform/render/utf8.h"

namespace engine {

namespace {

std::uint32_t Pack(Color c) {
  // Rounded to 8 bits per channel, so 0.5 becomes 0x80 and colours that round alike share a key.
  auto byte = [](float v) { return std::uint32_t(std::lround(Clamp01(v) * 255)); };
  return byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(c.a);
}

bool HasOutline(const TextRequest& r) { return r.outlineWidth > 0 && r.outlineColor.a > 0; }

}  // namespace

TextCache::Entry& TextCache::Find(const TextRequest& r) {
  // Everything but the pixel size and, for tinted texts, the colour.
  char style[160];
  // The leading control character separates the text from its style. An invisible outline is
  // written as zeros, so its unused colour and width do not split the cache.
  std::snprintf(style, sizeof style, "\x1f%d%d|%.3f|%.2f|%.2f|%08x|%.2f", r.bold, r.richText, r.alignX, r.fontSize,
                r.wrapWidth, HasOutline(r) ? Pack(r.outlineColor) : 0u, HasOutline(r) ? r.outlineWidth : 0.0f);
  // A member string keeps its capacity between calls, which spares an allocation on most lookups.
  keyScratch_.assign(r.text);
  keyScratch_ += style;
  auto it = entries_.find(keyScratch_);
  if (it != entries_.end()) return it->second;

  Entry e;
  e.spans = ParseRichText(r.text, r.richText, r.bold);
  // bakeColors is read only when an entry is created; changing it later leaves existing entries as
  // they are.
  e.tintable = !HasOutline(r) && !bakeColors;
  // The size is arbitrary: FaceFor looks only at which glyphs a font provides.
  TextRasterizer probe(fonts_, 32);
  for (const TextSpan& s : e.spans) {
    if (s.hasColor) e.tintable = false;
    // Emoji bring their own colours, which a tint would alter.
    for (std::size_t pos = 0; e.tintable && pos < s.text.size();)
      if (probe.FaceFor(NextCodePoint(s.text, pos), s.bold) == FontFace::Emoji) e.tintable = false;
  }
  return entries_.emplace(keyScratch_, std::move(e)).first->second;
}

TextCache::Raster* TextCache::Draw(const TextRequest& r, Entry& e, std::uint32_t colorKey) {
  ++rasterCount_;
  TextRasterizer raster(fonts_, r.pixelSize);
  // Converts layout pixels to output pixels: font size 48 drawn at 96 gives 2, so a wrap width of
  // 300 becomes 600.
  float pixelsPerLayout = r.pixelSize / r.fontSize;
  TextBlock block = LayoutText(e.spans, raster, r.wrapWidth * pixelsPerLayout, r.alignX);
  if (block.lines.empty() || block.width <= 0) return nullptr;
  // At least one pixel, so a thin outline survives small sizes: width 1 at a factor of 0.25 would
  // round to 0.
  int outline = HasOutline(r) ? std::max(1, int(std::lround(r.outlineWidth * pixelsPerLayout))) : 0;
  // Alpha is left out here and in the colour key, so a fade reuses the texture.
  Color base = e.tintable ? Color::White() : Color{r.color.r, r.color.g, r.color.b, 1};
  SurfacePtr surface = raster.Render(block, base, r.outlineColor, outline, outline);
  if (!surface) return nullptr;
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  Raster out;
  out.pixelSize = r.pixelSize;
  out.colorKey = colorKey;
  // info borrows the texture that out.texture owns, so the pointer is taken before the move.
  out.info = {texture.get(), surface->w, surface->h, outline, r.pixelSize, e.tintable};
  out.texture = std::move(texture);
  out.lastUsed = frame_;
  e.rasters.push_back(std::move(out));
  return &e.rasters.back();
}

TextTexture TextCache::Get(const TextRequest& request) {
  if (request.text.empty() || request.fontSize <= 0 || request.pixelSize < 1) return {};
  if (!fonts_.Available(FontFace::Regular)) return {};
  TextRequest r = request;
  r.pixelSize = std::min(r.pixelSize, maxPixelSize);
  Entry& e = Find(r);
  std::uint32_t colorKey = e.tintable ? 0 : Pack(r.color.WithAlpha(1));

  Raster* nearest = nullptr;
  for (Raster& raster : e.rasters) {
    if (raster.colorKey != colorKey) continue;
    if (raster.pixelSize == r.pixelSize) {
      raster.lastUsed = frame_;
      return raster.info;
    }
    if (!nearest || std::abs(raster.pixelSize - r.pixelSize) < std::abs(nearest->pixelSize - r.pixelSize))
      nearest = &raster;
  }
  if (nearest && resizeBudget >= 0 && budgetUsed_ >= resizeBudget) {
    usedStandIn_ = true;
    nearest->lastUsed = frame_;
    return nearest->info;
  }
  if (nearest) ++budgetUsed_;
  Raster* made = Draw(r, e, colorKey);
  return made ? made->info : TextTexture{};
}

void TextCache::BeginFrame() {
  ++frame_;
  budgetUsed_ = 0;
  usedStandIn_ = false;
  if (frame_ % 30 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    std::erase_if(it->second.rasters, [&](const Raster& r) { return frame_ - r.lastUsed > keepFrames; });
    // An entry goes with its last raster, otherwise texts that keep changing would pile up keys.
    it = it->second.rasters.empty() ? entries_.erase(it) : std::next(it);
  }
  fonts_.Trim();
}

std::size_t TextCache::TextureCount() const {
  std::size_t n = 0;
  for (auto& [key, e] : entries_) n += e.rasters.size();
  return n;
}

}  // namespace engine
