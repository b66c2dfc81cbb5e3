#pragma once
// Pixel work on 32-bit ARGB surfaces that SDL's blitter does not do the way text needs:
// compositing with straight alpha onto a transparent canvas, and smooth downscaling.
#include "platform/render/sdl_handles.h"

namespace engine {

// A new transparent ARGB8888 surface; null on failure.
SurfacePtr MakeCanvas(int width, int height);

// Draws `src` over `dst` at (x, y) with the "over" operator on straight alpha, so an edge
// pixel keeps its colour instead of darkening against the transparent background. Both
// surfaces must be ARGB8888; parts outside `dst` are clipped.
void BlendOver(SDL_Surface* dst, SDL_Surface* src, int x, int y);

// A copy of `src` scaled to width x height: box-filtered when shrinking (emoji come from a
// 128-pixel bitmap font), bilinear when growing. Converts to ARGB8888 first if needed.
SurfacePtr ScaleSmooth(SDL_Surface* src, int width, int height);
// Whether every pixel of an ARGB8888 surface has full alpha (false for any other format).
bool FullyOpaque(SDL_Surface* surface);

}  // namespace engine
