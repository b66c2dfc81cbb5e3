/*
 * Works out which window pixels a draw call may touch and which it paints opaque, then issues the
 * call through the quad or fan painter. Resolve has to run before Paint, whose blend mode depends
 * on the cover it leaves, and again after a change to the texture, tint, geometry or mask.
 * Repeating it is harmless, since the results are reset and derived afresh from the drawing
 * fields.
 */
#include "platform/render/paint_op.h"

#include <algorithm>
#include <cmath>

#include "platform/render/dirty_region.h"
#include "platform/render/quad_painter.h"

namespace engine {

namespace {

Vec2 UnitToLocal(const Rect& local, Vec2 u) { return {local.x + u.x * local.width, local.y + u.y * local.height}; }

bool Whole(float v) { return v == std::floor(v); }

// Rounds outwards so partly touched pixels count: x from 10.2 to 19.5 gives left 10 and width 10.
// The corners may come in either order, as a y flip swaps them.
SDL_Rect OuterPixels(float x0, float y0, float x1, float y1) {
  int l = int(std::floor(std::min(x0, x1))), t = int(std::floor(std::min(y0, y1)));
  int r = int(std::ceil(std::max(x0, x1))), b = int(std::ceil(std::max(y0, y1)));
  return {l, t, std::max(0, r - l), std::max(0, b - t)};
}

}  // namespace

namespace {

void ResolveUnmasked(PaintOp& op) {
  op.bounds = op.cover = {0, 0, 0, 0};
  op.clipSafe = false;
  // Zero alpha leaves the bounds empty, which is how the renderer marks an op it must skip.
  if (op.tint.a <= 0) return;
  const bool alignedQuad = op.fan.empty() && IsAxisAligned(op.toWindow);
  if (!alignedQuad) {
    std::vector<Vec2> corners;
    if (op.fan.empty()) corners = {{op.unit.x, op.unit.y}, {op.unit.x + op.unit.width, op.unit.y + op.unit.height},
                                   {op.unit.x, op.unit.y + op.unit.height}, {op.unit.x + op.unit.width, op.unit.y}};
    else corners = op.fan;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec2 u : corners) {
      Vec2 p = op.toWindow.Apply(UnitToLocal(op.local, u));
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    // A pixel of margin: the triangle rasteriser's edge rule may touch the one beside the edge.
    SDL_Rect r = OuterPixels(x0, y0, x1, y1);
    op.bounds = {r.x - 1, r.y - 1, r.w + 2, r.h + 2};
    // Triangles are filled pixel by pixel from their corners alone: a clip only drops pixels.
    op.clipSafe = true;
    return;
  }
  if (op.unit.width <= 0 || op.unit.height <= 0) return;
  Vec2 ll = op.toWindow.Apply(UnitToLocal(op.local, {op.unit.x, op.unit.y}));
  Vec2 ur = op.toWindow.Apply(UnitToLocal(op.local, {op.unit.x + op.unit.width, op.unit.y + op.unit.height}));
  op.bounds = OuterPixels(ll.x, ll.y, ur.x, ur.y);
  const bool onPixels = Whole(ll.x) && Whole(ll.y) && Whole(ur.x) && Whole(ur.y);
  // Edges between pixels keep the bounds but claim no cover and no clip safety.
  if (!onPixels) return;
  if (!op.texture) {
    op.clipSafe = true;
  } else {
    int tw = 0, th = 0;
    SDL_QueryTexture(op.texture, nullptr, nullptr, &tw, &th);
    // Texels in the drawn part: half of a 200 texel width is 100, so the copy is one to one only
    // if the bounds are 100 pixels wide.
    int sw = std::max(1, int(std::lround(op.unit.width * tw))), sh = std::max(1, int(std::lround(op.unit.height * th)));
    op.clipSafe = sw == op.bounds.w && sh == op.bounds.h;
  }
  // Alpha is judged as the byte it rounds to, so 0.999 counts as opaque (254.7 becomes 255).
  if (std::lround(Clamp01(op.tint.a) * 255) == 255 && (!op.texture || op.opaqueTexture)) op.cover = op.bounds;
}

}  // namespace

void Resolve(PaintOp& op) {
  ResolveUnmasked(op);
  if (!op.masked) return;
  // A picture a partial redraw takes whole is then drawn whole inside the mask, the same
  // pixels a whole redraw gives it.
  op.bounds = Intersection(op.bounds, op.mask);
  op.cover = Intersection(op.cover, op.mask);
}

void Paint(SDL_Renderer* renderer, const PaintOp& op) {
  SDL_Rect clip{0, 0, 0, 0};
  if (op.masked) {
    SDL_RenderGetClipRect(renderer, &clip);
    // An empty clip here means none is set, so the mask alone applies.
    SDL_Rect inside = IsEmpty(clip) ? op.mask : Intersection(clip, op.mask);
    if (IsEmpty(inside)) return;
    SDL_RenderSetClipRect(renderer, &inside);
  }
  // Overwriting without blending is right only where a cover proves full alpha; an opaque texture
  // under a translucent tint still has to blend.
  if (op.texture) SDL_SetTextureBlendMode(op.texture, op.opaqueTexture && op.fan.empty() && !IsEmpty(op.cover)
                                                          ? SDL_BLENDMODE_NONE
                                                          : SDL_BLENDMODE_BLEND);
  if (!op.fan.empty()) PaintFan(renderer, op.texture, op.toWindow, op.local, op.fan, op.tint);
  else PaintQuad(renderer, op.texture, op.toWindow, op.local, op.unit, op.tint);
  if (op.masked) SDL_RenderSetClipRect(renderer, IsEmpty(clip) ? nullptr : &clip);
}

}  // namespace engine
