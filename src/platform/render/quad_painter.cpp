/*
 * Turns rectangles and fans given in unit coordinates into window positions and hands them to SDL
 * by one of two routes. An upright rectangle becomes a float destination for a plain fill or a
 * texture copy; any other shape becomes coloured vertices for SDL_RenderGeometry. Colour and alpha
 * mods live on the texture and outlast a call, so both textured routes set them before drawing.
 * The clip is left as the caller set it.
 */
#include "platform/render/quad_painter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Clamping comes before the conversion because a value above 255 would wrap in a Uint8. Rounding
// is to nearest: 0.5 gives 127.5 and so 128.
SDL_Color ToSdl(Color c) {
  auto byte = [](float v) { return Uint8(std::lround(Clamp01(v) * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

Vec2 UnitToLocal(const Rect& local, Vec2 u) { return {local.x + u.x * local.width, local.y + u.y * local.height}; }

// Texture rows run downwards, unit space upwards.
SDL_FPoint UnitToTex(Vec2 u) { return {u.x, 1 - u.y}; }

void ResetMods(SDL_Texture* texture) {
  if (!texture) return;
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
}

void PaintGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const std::vector<SDL_Vertex>& v,
                   const std::vector<int>& indices) {
  ResetMods(texture);
  SDL_RenderGeometry(renderer, texture, v.data(), int(v.size()), indices.data(), int(indices.size()));
}

}  // namespace

// The tolerance follows the largest coefficient, so the answer does not depend on zoom: with a
// scale of 2, b and c may reach 0.00002. A quarter turn is refused, since its scale sits in b and
// c while SnapToPixels keeps only a and d.
bool IsAxisAligned(const Affine2& m) {
  float scale = std::max({std::fabs(m.a), std::fabs(m.b), std::fabs(m.c), std::fabs(m.d)});
  float eps = scale * 1e-5f;
  return std::fabs(m.b) <= eps && std::fabs(m.c) <= eps;
}

Affine2 SnapToPixels(const Affine2& m, const Rect& local) {
  if (!IsAxisAligned(m) || local.width <= 0 || local.height <= 0) return m;
  Vec2 p0 = m.Apply({local.x, local.y});
  Vec2 p1 = m.Apply({local.x + local.width, local.y + local.height});
  float x0 = std::round(p0.x), x1 = std::round(p1.x), y0 = std::round(p0.y), y1 = std::round(p1.y);
  // Keep at least one pixel so a thin line does not vanish.
  if (x0 == x1) x1 = x0 + (p1.x >= p0.x ? 1.0f : -1.0f);
  // The extra pixel goes to the side p1 lay on, which keeps the sign of d. With p0.y 5.2 and p1.y
  // 4.9 both round to 5, and y1 becomes 4.
  if (y0 == y1) y1 = y0 + (p1.y >= p0.y ? 1.0f : -1.0f);
  Affine2 r;
  r.a = (x1 - x0) / local.width;
  r.d = (y1 - y0) / local.height;
  r.b = r.c = 0;
  // Solved so that local.x lands exactly on x0. For x 0, width 10, a 1.04 and tx 3.3, the edges
  // 3.3 and 13.7 round to 3 and 14, giving a = 1.1 and tx = 3.
  r.tx = x0 - r.a * local.x;
  r.ty = y0 - r.d * local.y;
  return r;
}

void PaintQuad(SDL_Renderer* renderer, SDL_Texture* texture, const Affine2& m, const Rect& local, const Rect& unit,
               Color tint) {
  if (unit.width <= 0 || unit.height <= 0 || tint.a <= 0) return;
  // These are opposite corners in unit space; a mirroring matrix can swap their order in the
  // window, hence the min, fabs and flip flags below.
  Vec2 ll = m.Apply(UnitToLocal(local, {unit.x, unit.y}));
  Vec2 ur = m.Apply(UnitToLocal(local, {unit.x + unit.width, unit.y + unit.height}));
  SDL_Color c = ToSdl(tint);

  if (IsAxisAligned(m)) {
    SDL_FRect dst{std::min(ll.x, ur.x), std::min(ll.y, ur.y), std::fabs(ur.x - ll.x), std::fabs(ur.y - ll.y)};
    if (!texture) {
      // An opaque fill needs no blending, which the software renderer does pixel by pixel.
      SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(renderer, &dst);
      return;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // Unit y is measured from the bottom and texture rows from the top: the lowest quarter of a
    // 100-row texture starts at row 75. A very thin part still reads one texel.
    SDL_Rect src{int(std::lround(unit.x * tw)), int(std::lround((1 - unit.y - unit.height) * th)),
                 std::max(1, int(std::lround(unit.width * tw))), std::max(1, int(std::lround(unit.height * th)))};
    // Window y runs down, so an unflipped item has a negative d.
    int flip = (ur.x < ll.x ? SDL_FLIP_HORIZONTAL : 0) | (ur.y > ll.y ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyExF(renderer, texture, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
    return;
  }

  Vec2 corners[4] = {{unit.x, unit.y}, {unit.x, unit.y + unit.height}, {unit.x + unit.width, unit.y + unit.height},
                     {unit.x + unit.width, unit.y}};
  std::vector<SDL_Vertex> v;
  for (Vec2 u : corners) {
    Vec2 p = m.Apply(UnitToLocal(local, u));
    v.push_back({{p.x, p.y}, c, UnitToTex(u)});
  }
  // The corners run round the outline, so the two triangles share the diagonal from 0 to 2 and
  // neither overlap nor leave a gap.
  PaintGeometry(renderer, texture, v, {0, 1, 2, 0, 2, 3});
}

void PaintFan(SDL_Renderer* renderer, SDL_Texture* texture, const Affine2& m, const Rect& local,
              const std::vector<Vec2>& fan, Color tint) {
  // Fewer than three points make no triangle, and the unsigned size() - 2 below would wrap.
  if (fan.size() < 3 || tint.a <= 0) return;
  SDL_Color c = ToSdl(tint);
  std::vector<SDL_Vertex> v;
  v.reserve(fan.size());
  for (Vec2 u : fan) {
    Vec2 p = m.Apply(UnitToLocal(local, u));
    v.push_back({{p.x, p.y}, c, UnitToTex(u)});
  }
  std::vector<int> indices;
  indices.reserve((fan.size() - 2) * 3);
  // Every triangle starts at point 0: five points give 0-1-2, 0-2-3 and 0-3-4.
  for (int i = 1; i + 1 < int(fan.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  PaintGeometry(renderer, texture, v, indices);
}

}  // namespace engine
