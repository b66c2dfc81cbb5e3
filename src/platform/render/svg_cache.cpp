/*
 * Turns SVG files into textures of the pixel size asked for. The first request for a path reads
 * the file into an Entry, which then stays with its bytes, so later sizes are rasterised without
 * going back to the disk. Get and Prepare look for a raster of the same size and otherwise run
 * Rasterize and store the result, but only Get spends the resize budget and may answer with
 * another size. BeginFrame belongs at the start of each frame: it advances the counter that
 * lastUsed is compared with and renews the budget.
 */
#include "platform/render/svg_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/base/log.h"
#include "platform/base/asset_file.h"
#include "platform/render/surface_ops.h"
#include "platform/base/svg_size.h"

namespace engine {

SvgCache::SvgCache(SDL_Renderer* renderer, std::string assetDir)
    : renderer_(renderer), assetDir_(std::move(assetDir)) {}

SvgCache::Entry& SvgCache::Load(const std::string& path) {
  // Creates the entry on first use. References into an unordered_map survive later insertions, so
  // callers may hold on to the result.
  Entry& e = entries_[path];
  if (e.loaded) return e;
  // Set before reading, so a failure is remembered too and the file is neither read nor warned
  // about again.
  e.loaded = true;
  auto bytes = ReadWholeFile(AssetPath(assetDir_, path));
  if (!bytes || bytes->empty()) {
    Log::Warning("Missing picture " + path + ": it will not be drawn");
    e.failed = true;
    return e;
  }
  if (!HasSvgRoot(*bytes)) {
    Log::Warning("Unreadable picture " + path + " (no <svg> element): it will not be drawn");
    e.failed = true;
    return e;
  }
  e.bytes = std::move(*bytes);
  e.intrinsic = SvgIntrinsicSize(e.bytes);
  return e;
}

std::optional<Vec2> SvgCache::IntrinsicSize(const std::string& path) {
  Entry& e = Load(path);
  if (e.failed) return std::nullopt;
  return e.intrinsic;
}

TexturePtr SvgCache::Rasterize(const std::string& path, Entry& e, int width, int height, bool& opaque) {
  // The rasteriser keeps the picture's aspect and fits the smaller scale; ask for the larger
  // one so a stretched picture is sharp on both axes.
  int reqW = width, reqH = height;
  if (e.intrinsic) {
    // A 100x50 picture drawn at 200x200 gives a scale of max(2, 4) = 4 and a request of 400x200.
    // The 0.01 stops a float result just above a whole number from being rounded up to an extra
    // pixel.
    float scale = std::max(width / e.intrinsic->x, height / e.intrinsic->y);
    reqW = std::max(1, int(std::ceil(e.intrinsic->x * scale - 0.01f)));
    reqH = std::max(1, int(std::ceil(e.intrinsic->y * scale - 0.01f)));
    // A request of 8192x4096 with maxSide 4096 gives 2 here and becomes 4096x2048.
    float over = float(std::max(reqW, reqH)) / float(maxSide);
    if (over > 1) {
      reqW = std::max(1, int(reqW / over));
      reqH = std::max(1, int(reqH / over));
    }
  }
  // The stream reads e.bytes in place, without a copy. The SVG loader does not close it, hence the
  // explicit close below.
  SDL_RWops* rw = SDL_RWFromConstMem(e.bytes.data(), int(e.bytes.size()));
  SurfacePtr surface(rw ? IMG_LoadSizedSVG_RW(rw, reqW, reqH) : nullptr);
  if (rw) SDL_RWclose(rw);
  ++rasterCount_;
  if (!surface) {
    Log::Warning("Unreadable picture " + path + " (" + SDL_GetError() + "): it will not be drawn");
    e.failed = true;
    return nullptr;
  }
  // A raster of exactly the drawn size is copied pixel for pixel each frame, where any other
  // size is resampled every time; a stretched picture is shrunk to it once, here. ScaleSmooth
  // also gives ARGB, which the software renderer blends without converting.
  if (surface->w != width || surface->h != height || surface->format->format != SDL_PIXELFORMAT_ARGB8888)
    if (SurfacePtr exact = ScaleSmooth(surface.get(), width, height)) surface = std::move(exact);
  // Checked after scaling, because these are the pixels the texture gets.
  opaque = FullyOpaque(surface.get());
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) {
    Log::Warning("No texture for picture " + path + " (" + SDL_GetError() + "): it will not be drawn");
    e.failed = true;
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

SDL_Texture* SvgCache::Get(const std::string& path, int width, int height, bool* opaque) {
  bool unused = false;
  bool& isOpaque = opaque ? *opaque : unused;
  isOpaque = false;
  if (path.empty()) return nullptr;
  // Clamped before the lookup, as in Prepare, so both use the same key for a request; zero and
  // negative sizes become 1.
  width = std::clamp(width, 1, maxSide);
  height = std::clamp(height, 1, maxSide);
  Entry& e = Load(path);
  if (e.failed) return nullptr;

  Raster* nearest = nullptr;
  long bestDistance = 0;
  for (Raster& r : e.rasters) {
    if (r.width == width && r.height == height) {
      r.lastUsed = frame_;
      isOpaque = r.opaque;
      return r.texture.get();
    }
    // Nearness is the difference in area: for 100x100, a 90x100 raster is 1000 away and a 120x120
    // one 4400, so the first wins.
    long d = std::labs(long(r.width) * r.height - long(width) * height);
    if (!nearest || d < bestDistance) {
      nearest = &r;
      bestDistance = d;
    }
  }
  // Without another raster to stretch the budget is ignored, so a picture's first drawing is never
  // held back.
  if (nearest && resizeBudget >= 0 && budgetUsed_ >= resizeBudget) {
    usedStandIn_ = true;
    nearest->lastUsed = frame_;
    isOpaque = nearest->opaque;
    return nearest->texture.get();
  }
  if (nearest) ++budgetUsed_;
  bool madeOpaque = false;
  TexturePtr texture = Rasterize(path, e, width, height, madeOpaque);
  if (!texture) {
    if (nearest) isOpaque = nearest->opaque;
    return nearest ? nearest->texture.get() : nullptr;
  }
  isOpaque = madeOpaque;
  // The vector may move its Raster objects when it grows, but the SDL textures they own stay put,
  // so pointers returned earlier remain valid.
  e.rasters.push_back({width, height, std::move(texture), madeOpaque, frame_});
  return e.rasters.back().texture.get();
}

bool SvgCache::Prepare(const std::string& path, int width, int height) {
  if (path.empty()) return false;
  width = std::clamp(width, 1, maxSide);
  height = std::clamp(height, 1, maxSide);
  Entry& e = Load(path);
  if (e.failed) return false;
  for (Raster& r : e.rasters)
    if (r.width == width && r.height == height) {
      // Counts as a use, so a raster prepared again is kept for another keepFrames.
      r.lastUsed = frame_;
      return false;
    }
  bool opaque = false;
  TexturePtr texture = Rasterize(path, e, width, height, opaque);
  if (!texture) return false;
  e.rasters.push_back({width, height, std::move(texture), opaque, frame_});
  return true;
}

void SvgCache::BeginFrame() {
  ++frame_;
  budgetUsed_ = 0;
  usedStandIn_ = false;
  // Checking every 30 frames means that, with keepFrames at 300, a raster goes 301 to 330 frames
  // after its last use.
  if (frame_ % 30 == 0) Evict();
}

// Frees textures that Get has handed out, so callers should ask again each frame instead of
// keeping the pointer.
void SvgCache::Evict() {
  for (auto& [path, e] : entries_)
    std::erase_if(e.rasters, [&](const Raster& r) { return frame_ - r.lastUsed > keepFrames; });
}

std::size_t SvgCache::TextureCount() const {
  std::size_t n = 0;
  for (auto& [path, e] : entries_) n += e.rasters.size();
  return n;
}

}  // namespace engine
