/*
 * Creates, blends, scales and inspects surfaces on the CPU, as 32-bit pixels with alpha in the top
 * byte and colours not premultiplied. Blending and scaling first convert a source in another
 * format into a temporary copy, so their loops can read whole ARGB words. Both weight colour by
 * alpha, which keeps the hidden colour of transparent pixels out of the result.
 */
#include "platform/render/surface_ops.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// The pitch counts bytes and may include padding, so the step is made on a byte pointer before the
// cast.
std::uint32_t* Row(SDL_Surface* s, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + std::ptrdiff_t(y) * s->pitch);
}

SurfacePtr AsArgb(SDL_Surface* src) {
  return SurfacePtr(SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0));
}

}  // namespace

// Sizes below 1 become 1. The canvas starts fully transparent, so the first BlendOver onto a pixel
// simply copies it. Null when SDL cannot create the surface.
SurfacePtr MakeCanvas(int width, int height) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888));
  if (s) SDL_FillRect(s.get(), nullptr, 0);
  return s;
}

// Only src is converted; dst must already be ARGB8888.
void BlendOver(SDL_Surface* dst, SDL_Surface* src, int x, int y) {
  if (!dst || !src) return;
  SurfacePtr converted;
  if (src->format->format != SDL_PIXELFORMAT_ARGB8888) {
    converted = AsArgb(src);
    if (!converted) return;
    src = converted.get();
  }
  // Clips in source coordinates: at x = -3 reading starts at column 3, and a 10-wide source at x =
  // 95 on a 100-wide target stops at column 5. Without overlap the loops do not run.
  int x0 = std::max(0, -x), y0 = std::max(0, -y);
  int x1 = std::min(src->w, dst->w - x), y1 = std::min(src->h, dst->h - y);
  for (int sy = y0; sy < y1; ++sy) {
    const std::uint32_t* in = Row(src, sy);
    std::uint32_t* out = Row(dst, sy + y);
    for (int sx = x0; sx < x1; ++sx) {
      std::uint32_t s = in[sx];
      std::uint32_t sa = s >> 24;
      if (sa == 0) continue;
      std::uint32_t& d = out[sx + x];
      std::uint32_t da = d >> 24;
      if (sa == 255 || da == 0) {
        d = s;
        continue;
      }
      // out = s + d * (1 - sa), worked in premultiplied terms and divided back.
      std::uint32_t keep = da * (255 - sa) / 255;
      // Never zero, as sa is at least 1 here. White at alpha 128 over opaque black gives keep 127,
      // oa 255 and channels of 128.
      std::uint32_t oa = sa + keep;
      auto channel = [&](int shift) {
        std::uint32_t sc = (s >> shift) & 0xff, dc = (d >> shift) & 0xff;
        return ((sc * sa + dc * keep) / oa) & 0xff;
      };
      d = (oa << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
    }
  }
}

SurfacePtr ScaleSmooth(SDL_Surface* src, int width, int height) {
  if (!src || width < 1 || height < 1) return nullptr;
  SurfacePtr converted;
  if (src->format->format != SDL_PIXELFORMAT_ARGB8888) {
    converted = AsArgb(src);
    if (!converted) return nullptr;
    src = converted.get();
  }
  // Even at equal size the caller gets a new surface of its own, not src.
  if (width == src->w && height == src->h) return converted ? std::move(converted) : AsArgb(src);
  SurfacePtr dst = MakeCanvas(width, height);
  if (!dst) return nullptr;
  if (width >= src->w && height >= src->h) {
    SDL_SoftStretchLinear(src, nullptr, dst.get(), nullptr);
    return dst;
  }
  // Each output pixel averages the source pixels under it, weighted by alpha.
  float fx = float(src->w) / width, fy = float(src->h) / height;
  for (int y = 0; y < height; ++y) {
    // Ranges round outwards: 5 rows shrunk to 2 use rows 0-2 and 2-4, the shared row counting
    // fully in both. At least one row is read even if this axis grows while the other shrinks.
    int sy0 = int(y * fy), sy1 = std::max(sy0 + 1, std::min(src->h, int(std::ceil((y + 1) * fy))));
    std::uint32_t* out = Row(dst.get(), y);
    for (int x = 0; x < width; ++x) {
      int sx0 = int(x * fx), sx1 = std::max(sx0 + 1, std::min(src->w, int(std::ceil((x + 1) * fx))));
      std::uint64_t a = 0, r = 0, g = 0, b = 0, n = 0;
      for (int sy = sy0; sy < sy1; ++sy) {
        const std::uint32_t* in = Row(src, sy);
        for (int sx = sx0; sx < sx1; ++sx) {
          std::uint32_t p = in[sx];
          std::uint32_t pa = p >> 24;
          a += pa;
          r += ((p >> 16) & 0xff) * pa;
          g += ((p >> 8) & 0xff) * pa;
          b += (p & 0xff) * pa;
          ++n;
        }
      }
      // The canvas is already transparent here, and the divisions by a below need it nonzero.
      if (a == 0) continue;
      // Alpha is averaged over all pixels, colour over alpha alone: opaque red beside a clear
      // pixel gives alpha 127 with red still 255.
      out[x] = std::uint32_t((a / n) << 24 | (r / a) << 16 | (g / a) << 8 | (b / a));
    }
  }
  return dst;
}

// False also stands for null, another format or a failed lock, so only true is a firm answer.
bool FullyOpaque(SDL_Surface* surface) {
  if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < surface->h && opaque; ++y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + std::size_t(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x)
      if ((row[x] >> 24) != 0xff) {
        // A flag instead of a return, so that the unlock below is still reached.
        opaque = false;
        break;
      }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return opaque;
}

}  // namespace engine
