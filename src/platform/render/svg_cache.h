#pragma once
// SVG pictures rasterised at the pixel size they are drawn at and kept as textures, one per
// (path, width, height). A picture drawn at a new size (the window was resized, a popup is
// scaling in) gets a new raster; rasters not drawn for a while are freed.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/sdl_handles.h"

namespace engine {

class SvgCache {
 public:
  SvgCache(SDL_Renderer* renderer, std::string assetDir);

  // A texture to draw `path` (relative to the asset folder) over width x height pixels, or
  // null when the file is missing or unreadable (warned once per file). `opaque` (when given)
  // says whether every pixel of it has full alpha, so it can be copied rather than blended.
  SDL_Texture* Get(const std::string& path, int width, int height, bool* opaque = nullptr);
  // Makes the raster Get would return for this size, ahead of its first drawing; true when a
  // new raster was made (false when it was there already or the file cannot be drawn).
  bool Prepare(const std::string& path, int width, int height);
  // The size the file declares, for images that keep their aspect; nullopt when unknown.
  std::optional<Vec2> IntrinsicSize(const std::string& path);

  // Starts a frame: resets the per-frame raster budget and frees rasters unused for long.
  void BeginFrame();

  // New rasters allowed per frame for pictures that already have a raster at another size;
  // beyond it the nearest existing raster is stretched, so an animated scale cannot stall a
  // frame. Negative: no limit (screenshots must be exact).
  int resizeBudget = -1;
  // Frames a raster may go undrawn before it is freed.
  int keepFrames = 300;
  // The largest raster side; bigger requests are scaled down, keeping their aspect.
  int maxSide = 4096;

  int RasterCount() const { return rasterCount_; }
  // Whether this frame drew a stretched stand-in because the budget ran out.
  bool UsedStandIn() const { return usedStandIn_; }
  std::size_t TextureCount() const;

 private:
  struct Raster {
    int width = 0, height = 0;  // the requested size: the cache key
    TexturePtr texture;
    bool opaque = false;
    long lastUsed = 0;
  };
  struct Entry {
    bool loaded = false;
    bool failed = false;
    std::string bytes;
    std::optional<Vec2> intrinsic;
    std::vector<Raster> rasters;
  };

  Entry& Load(const std::string& path);
  TexturePtr Rasterize(const std::string& path, Entry& entry, int width, int height, bool& opaque);
  void Evict();

  SDL_Renderer* renderer_;
  std::string assetDir_;
  std::unordered_map<std::string, Entry> entries_;
  long frame_ = 0;
  int budgetUsed_ = 0;
  int rasterCount_ = 0;
  bool usedStandIn_ = false;
};

}  // namespace engine
