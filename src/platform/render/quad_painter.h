#pragma once
// Puts textured or plain rectangles and triangle fans on an SDL renderer under any affine
// transform. Axis-aligned rectangles take SDL's blit path (exact and fast); rotated or
// skewed ones go through SDL_RenderGeometry.
#include <vector>

#include "platform/base/math.h"
#include "platform/render/sdl_handles.h"
#include "platform/scene/transform.h"

namespace engine {

// Whether the matrix keeps rectangles axis-aligned (no rotation or skew).
bool IsAxisAligned(const Affine2& m);

// For an axis-aligned matrix, the same mapping nudged so the corners of `local` land on whole
// output pixels: a raster of exactly that size is then copied pixel for pixel, with no
// resampling blur. Other matrices are returned unchanged.
Affine2 SnapToPixels(const Affine2& m, const Rect& local);

// Draws the part `unit` of the rectangle `local` (unit: (0,0) lower left .. (1,1) upper
// right, the same part of the texture) through `toWindow`. A null texture fills with `tint`.
void PaintQuad(SDL_Renderer* renderer, SDL_Texture* texture, const Affine2& toWindow, const Rect& local,
               const Rect& unit, Color tint);

// Draws a triangle fan given in unit coordinates of `local` (first point the centre).
void PaintFan(SDL_Renderer* renderer, SDL_Texture* texture, const Affine2& toWindow, const Rect& local,
              const std::vector<Vec2>& fan, Color tint);

}  // namespace engine
