#pragma once
// One draw call of a frame, resolved: the texture, where it lands in window pixels, and what it
// means for drawing only part of the frame (which pixels it may touch, which it paints opaque,
// whether a clip can cut through it without changing its pixels).
#include <SDL.h>

#include <vector>

#include "platform/base/math.h"
#include "platform/scene/transform.h"

namespace engine {

struct PaintOp {
  SDL_Texture* texture = nullptr;  // null: a plain colour fill
  bool opaqueTexture = false;      // every texel has full alpha
  Affine2 toWindow;
  Rect local;
  Rect unit{0, 0, 1, 1};     // the part of `local` (and of the texture) drawn
  std::vector<Vec2> fan;     // a triangle fan in unit coordinates instead of `unit` (radial fills)
  Color tint = Color::White();

  SDL_Rect bounds{0, 0, 0, 0};  // every window pixel the call may touch
  SDL_Rect cover{0, 0, 0, 0};   // window pixels it paints fully opaque (empty when none)
  // Drawn under any clip, each pixel comes out the same: fills, copies pixel for pixel and
  // triangles. A resampled upright copy does not (the blitter steps from the clipped edge), so
  // a partial redraw takes it whole or not at all.
  bool clipSafe = false;
  // Under a RectMask2D: nothing is painted outside `mask` (window pixels); bounds and cover
  // stay inside it.
  bool masked = false;
  SDL_Rect mask{0, 0, 0, 0};
};

// Fills in bounds, cover and clipSafe from the drawing fields and the mask.
void Resolve(PaintOp& op);
// Draws it on the renderer (under whatever clip is set, and its mask).
void Paint(SDL_Renderer* renderer, const PaintOp& op);

}  // namespace engine
