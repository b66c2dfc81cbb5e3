#include "platform/render/renderer.h"

#include <cmath>

#include "platform/render/fill_geometry.h"
#include "platform/render/text_cache.h"
#include "platform/render/quad_painter.h"
#include "platform/scene/input/camera.h"
#include "platform/scene/world.h"

namespace engine {

namespace {

constexpr Rect kWhole{0, 0, 1, 1};

void SetColor(SDL_Renderer* r, Color c) {
  SDL_SetRenderDrawColor(r, Uint8(std::lround(Clamp01(c.r) * 255)), Uint8(std::lround(Clamp01(c.g) * 255)),
                         Uint8(std::lround(Clamp01(c.b) * 255)), 255);
}

// Inside `area`, the largest rectangle of the given aspect, placed by the pivot as the
// editor does for images that keep their aspect.
Rect FitAspect(const Rect& area, float aspect) {
  if (aspect <= 0 || area.width <= 0 || area.height <= 0) return area;
  Vec2 pivot{-area.x / area.width, -area.y / area.height};
  Rect r = area;
  if (area.width / area.height > aspect) {
    r.width = area.height * aspect;
    r.x += (area.width - r.width) * pivot.x;
  } else {
    r.height = area.width / aspect;
    r.y += (area.height - r.height) * pivot.y;
  }
  return r;
}

float AlignX(Text::Align a) {
  switch (a) {
    case Text::Align::UpperLeft: case Text::Align::MiddleLeft: case Text::Align::LowerLeft: return 0;
    case Text::Align::UpperRight: case Text::Align::MiddleRight: case Text::Align::LowerRight: return 1;
    default: return 0.5f;
  }
}

// 0 bottom, 0.5 middle, 1 top.
float AlignY(Text::Align a) {
  switch (a) {
    case Text::Align::UpperLeft: case Text::Align::UpperCenter: case Text::Align::UpperRight: return 1;
    case Text::Align::LowerLeft: case Text::Align::LowerCenter: case Text::Align::LowerRight: return 0;
    default: return 0.5f;
  }
}

// Upright text at its raster's own size is copied pixel for pixel: the raster was drawn at the
// rounded pixel size, so it is at most a few percent off the exact size, and a crisp copy
// reads better than a resampled one. The alignment point stays where it was.
Affine2 SnapText(const Affine2& m, const Rect& quad, const TextTexture& tex, Vec2 align) {
  if (!IsAxisAligned(m) || m.a <= 0 || m.d >= 0) return m;
  float w = m.a * quad.width, h = -m.d * quad.height;
  if (std::fabs(w / tex.width - 1) > 0.06f || std::fabs(h / tex.height - 1) > 0.06f) return m;
  Vec2 anchor = m.Apply({quad.x + quad.width * align.x, quad.y + quad.height * align.y});
  float left = std::round(anchor.x - tex.width * align.x);
  float bottom = std::round(anchor.y + tex.height * align.y);  // window y grows downwards
  Affine2 r{float(tex.width) / quad.width, 0, 0, -float(tex.height) / quad.height, 0, 0};
  r.tx = left - r.a * quad.x;
  r.ty = bottom - r.d * quad.y;
  return r;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* sdl, std::string assetDir, FontFiles fonts)
    : sdl_(sdl), fonts_(std::move(fonts)), svgs_(sdl, std::move(assetDir)), texts_(sdl, fonts_) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) texts_.bakeColors = true;
}

void Renderer::SetResizeBudget(int perFrame) {
  svgs_.resizeBudget = perFrame;
  texts_.resizeBudget = perFrame;
}

bool Renderer::Draw(const World& world, const Camera& camera, int width, int height, bool force) {
  LayoutView view = LayoutView::Fit({float(width), float(height)}, camera.screenSize);
  CollectDrawItems(world, camera, drawers_, items_);
  bool sameView = view.outputSize == view_.outputSize && view.layoutSize == view_.layoutSize;
  if (!force && sameView && lastWasExact_ && SameItems(items_, drawn_)) return false;
  view_ = view;
  svgs_.BeginFrame();
  texts_.BeginFrame();

  SDL_RenderSetClipRect(sdl_, nullptr);
  Rect vp = view_.Viewport();
  SDL_Rect clip{int(std::lround(vp.x)), int(std::lround(vp.y)), int(std::lround(vp.width)), int(std::lround(vp.height))};
  if (clip.w <= 0 || clip.h <= 0 || clip.w < width || clip.h < height) {
    SetColor(sdl_, barColor);
    SDL_RenderClear(sdl_);
  }
  if (clip.w <= 0 || clip.h <= 0) return true;
  // Nothing spills into the bars, whatever the scene places outside the layout.
  SDL_RenderSetClipRect(sdl_, &clip);
  SetColor(sdl_, backgroundColor);
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(sdl_, &clip);

  Affine2 toWindow = view_.Matrix();
  for (const DrawItem& item : items_) {
    Affine2 m = toWindow * item.toLayout;
    if (item.kind == DrawItem::Kind::Text) DrawText(item, m);
    else DrawImage(item, m);
  }
  SDL_RenderSetClipRect(sdl_, nullptr);
  std::swap(drawn_, items_);
  lastWasExact_ = !svgs_.UsedStandIn() && !texts_.UsedStandIn();
  return true;
}

void Renderer::DrawImage(const DrawItem& item, const Affine2& itemToWindow) {
  Rect rect = item.rect;
  SDL_Texture* texture = nullptr;
  if (!item.sprite.empty() && item.preserveAspect)
    if (auto size = svgs_.IntrinsicSize(item.sprite)) rect = FitAspect(rect, size->x / size->y);
  Affine2 m = SnapToPixels(itemToWindow, rect);
  if (!item.sprite.empty()) {
    float w = m.ApplyVector({rect.width, 0}).Length();
    float h = m.ApplyVector({0, rect.height}).Length();
    if (w < 0.5f || h < 0.5f) return;
    texture = svgs_.Get(item.sprite, int(std::ceil(w - 0.01f)), int(std::ceil(h - 0.01f)));
    if (!texture) return;
  }
  if (!item.filled) {
    PaintQuad(sdl_, texture, m, rect, kWhole, item.color);
    return;
  }
  if (item.fillMethod == Image::FillMethod::Radial360) {
    PaintFan(sdl_, texture, m, rect, RadialFillFan(item.fillOrigin, item.fillAmount, item.fillClockwise), item.color);
    return;
  }
  PaintQuad(sdl_, texture, m, rect, LinearFillRect(item.fillMethod, item.fillOrigin, item.fillAmount), item.color);
}

void Renderer::DrawText(const DrawItem& item, const Affine2& m) {
  const TextParams& t = item.text;
  if (t.fontSize <= 0) return;
  // The pixel size follows the element's on-screen scale, so text stays sharp at any size.
  float scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
  int pixelSize = int(std::lround(t.fontSize * scale));
  if (pixelSize < 1) return;

  TextRequest req;
  req.text = t.text;
  req.pixelSize = pixelSize;
  req.fontSize = t.fontSize;
  req.wrapWidth = t.wrap ? item.rect.width : 0;
  req.alignX = AlignX(t.alignment);
  req.bold = t.bold;
  req.richText = t.richText;
  req.color = item.color;
  req.outlineColor = t.outlineColor;
  req.outlineWidth = t.outlineWidth;
  TextTexture tex = texts_.Get(req);
  if (!tex.texture) return;

  // Texture pixels back to layout units of the element.
  float k = t.fontSize / float(tex.pixelSize);
  float pad = tex.padding * k;
  float blockW = tex.width * k - 2 * pad, blockH = tex.height * k - 2 * pad;
  const Rect& r = item.rect;
  float left = r.x + (r.width - blockW) * req.alignX;
  float bottom = r.y + (r.height - blockH) * AlignY(t.alignment);
  Rect quad{left - pad, bottom - pad, tex.width * k, tex.height * k};
  Color tint = tex.tinted ? item.color : Color::White().WithAlpha(item.color.a);
  PaintQuad(sdl_, tex.texture, SnapText(m, quad, tex, Vec2{req.alignX, AlignY(t.alignment)}), quad, kWhole, tint);
}

}  // namespace engine
