#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/dirty_region.h"
#include "platform/render/fill_geometry.h"
#include "platform/render/text_cache.h"
#include "platform/render/quad_painter.h"
#include "platform/scene/input/camera.h"
#include "platform/scene/world.h"

namespace engine {

namespace {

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

// An item's mask in window pixels: the pixels whose centres lie inside it.
void SetMask(PaintOp& op, const DrawItem& item, const Affine2& layoutToWindow) {
  op.masked = item.masked;
  if (!item.masked) return;
  Vec2 a = layoutToWindow.Apply({item.mask.x, item.mask.y});
  Vec2 b = layoutToWindow.Apply({item.mask.x + item.mask.width, item.mask.y + item.mask.height});
  int l = int(std::lround(std::min(a.x, b.x))), t = int(std::lround(std::min(a.y, b.y)));
  int r = int(std::lround(std::max(a.x, b.x))), bottom = int(std::lround(std::max(a.y, b.y)));
  op.mask = {l, t, std::max(0, r - l), std::max(0, bottom - t)};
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
  bool sameView = view.outputSize == view_.outputSize && view.layoutSize == view_.layoutSize &&
                  drawnBackground_ == backgroundColor && drawnBars_ == barColor;
  change_ = sameView ? CompareFrames(items_, drawn_) : FrameChange::Other;
  // A still frame draws nothing, unless hidden pictures are still being made ready.
  if (!force && sameView && lastWasExact_ && !warming_ && change_ == FrameChange::None) return false;
  warming_ = false;
  view_ = view;
  drawnBackground_ = backgroundColor;
  drawnBars_ = barColor;
  svgs_.BeginFrame();
  texts_.BeginFrame();

  Rect vp = view_.Viewport();
  SDL_Rect clip{int(std::lround(vp.x)), int(std::lround(vp.y)), int(std::lround(vp.width)), int(std::lround(vp.height))};
  // From the top down, so a picture under later opaque ones is known to be hidden before its
  // raster is asked for: one that nobody sees need not be made for this frame.
  ops_.assign(items_.size(), PaintOp{});
  covers_.clear();
  hiddenRasters_ = kHiddenRastersPerFrame;
  Affine2 toWindow = view_.Matrix();
  for (std::size_t i = items_.size(); i-- > 0;) {
    const DrawItem& item = items_[i];
    Affine2 m = toWindow * item.toLayout;
    PaintOp& op = ops_[i];
    op = item.kind == DrawItem::Kind::Text ? PlanText(item, m) : PlanImage(item, m);
    Resolve(op);
    if (!IsEmpty(op.cover)) covers_.push_back(op.cover);
  }
  bool exact = !svgs_.UsedStandIn() && !texts_.UsedStandIn();

  // Only the items that changed are drawn again, over what the output still shows of the
  // last frame: where each was and where it is now.
  DirtyRegion dirty;
  // The bars stay as the last whole frame drew them: nothing is drawn outside the viewport.
  bool partial = partialRedraw && !force && sameView && lastWasExact_ && items_.size() == drawn_.size() &&
                 !IsEmpty(clip);
  if (partial) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (SameItem(items_[i], drawn_[i])) continue;
      dirty.Add(Intersection(drawnOps_[i].bounds, clip));
      dirty.Add(Intersection(ops_[i].bounds, clip));
    }
    // A picture that a clip would change is drawn whole wherever the region touches it.
    for (bool grew = true; grew;) {
      grew = false;
      for (const PaintOp& op : ops_)
        if (!op.clipSafe && dirty.Cover(Intersection(op.bounds, clip))) grew = true;
    }
    if (dirty.Area() * 10 > long(clip.w) * clip.h * 7) partial = false;
  }
  if (!partial) {
    SDL_RenderSetClipRect(sdl_, nullptr);
    if (IsEmpty(clip) || clip.w < width || clip.h < height) {
      SetColor(sdl_, barColor);
      SDL_RenderClear(sdl_);
    }
    dirty.Clear();
    if (!IsEmpty(clip)) dirty.Add(clip);
  }
  for (const SDL_Rect& r : dirty.Rects()) PaintRegion(r);
  SDL_RenderSetClipRect(sdl_, nullptr);
  std::swap(drawn_, items_);
  std::swap(drawnOps_, ops_);
  lastWasExact_ = exact;
  return !partial || !dirty.Empty();
}

void Renderer::PaintRegion(const SDL_Rect& region) {
  // Nothing spills into the bars, whatever the scene places outside the layout.
  SDL_RenderSetClipRect(sdl_, &region);
  // Whatever lies under a picture that paints the whole region opaque is never seen.
  std::size_t first = ops_.size();
  while (first > 0 && !Contains(ops_[first - 1].cover, region)) --first;
  if (first == 0) {
    SetColor(sdl_, backgroundColor);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(sdl_, &region);
  } else {
    --first;
  }
  for (std::size_t i = first; i < ops_.size(); ++i) {
    SDL_Rect seen = Intersection(ops_[i].bounds, region);
    if (IsEmpty(seen) || Hidden(i, seen)) continue;
    Paint(sdl_, ops_[i]);
  }
}

bool Renderer::Hidden(std::size_t index, const SDL_Rect& area) const {
  for (std::size_t j = index + 1; j < ops_.size(); ++j)
    if (Contains(ops_[j].cover, area)) return true;
  return false;
}

bool Renderer::UnderCover(const SDL_Rect& area) const {
  for (const SDL_Rect& c : covers_)
    if (Contains(c, area)) return true;
  return false;
}

PaintOp Renderer::PlanImage(const DrawItem& item, const Affine2& itemToWindow) {
  PaintOp op;
  SetMask(op, item, view_.Matrix());
  op.tint = item.color;
  Rect rect = item.rect;
  if (!item.sprite.empty() && item.preserveAspect)
    if (auto size = svgs_.IntrinsicSize(item.sprite)) rect = FitAspect(rect, size->x / size->y);
  op.toWindow = SnapToPixels(itemToWindow, rect);
  op.local = rect;
  if (item.filled && item.fillMethod == Image::FillMethod::Radial360) {
    op.fan = RadialFillFan(item.fillOrigin, item.fillAmount, item.fillClockwise);
    if (op.fan.size() < 3) op.tint.a = 0;
  } else if (item.filled) {
    op.unit = LinearFillRect(item.fillMethod, item.fillOrigin, item.fillAmount);
  }
  Resolve(op);
  const bool hidden = !IsEmpty(op.bounds) && UnderCover(op.bounds);
  if (hidden) op.tint.a = 0;
  if (item.sprite.empty()) return op;
  float w = op.toWindow.ApplyVector({rect.width, 0}).Length();
  float h = op.toWindow.ApplyVector({0, rect.height}).Length();
  if (w < 0.5f || h < 0.5f) {
    op.tint.a = 0;
    return op;
  }
  int pw = int(std::ceil(w - 0.01f)), ph = int(std::ceil(h - 0.01f));
  if (hidden) {
    // A few hidden pictures a frame are rasterised all the same, so they are ready when what
    // covers them (a loading screen) goes away.
    if (hiddenRasters_ <= 0) warming_ = true;
    else if (svgs_.Prepare(item.sprite, pw, ph)) --hiddenRasters_;
    return op;
  }
  op.texture = svgs_.Get(item.sprite, pw, ph, &op.opaqueTexture);
  if (!op.texture) op.tint.a = 0;
  return op;
}

PaintOp Renderer::PlanText(const DrawItem& item, const Affine2& m) {
  PaintOp op;
  SetMask(op, item, view_.Matrix());
  op.tint.a = 0;
  const TextParams& t = item.text;
  // The pixel size follows the element's on-screen scale, so text stays sharp at any size.
  float scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
  int pixelSize = t.fontSize > 0 ? int(std::lround(t.fontSize * scale)) : 0;
  if (pixelSize < 1) return op;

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
  if (!tex.texture) return op;

  // Texture pixels back to layout units of the element.
  float k = t.fontSize / float(tex.pixelSize);
  float pad = tex.padding * k;
  float blockW = tex.width * k - 2 * pad, blockH = tex.height * k - 2 * pad;
  const Rect& r = item.rect;
  float left = r.x + (r.width - blockW) * req.alignX;
  float bottom = r.y + (r.height - blockH) * AlignY(t.alignment);
  op.local = Rect{left - pad, bottom - pad, tex.width * k, tex.height * k};
  op.tint = tex.tinted ? item.color : Color::White().WithAlpha(item.color.a);
  op.texture = tex.texture;
  op.toWindow = SnapText(m, op.local, tex, Vec2{req.alignX, AlignY(t.alignment)});
  return op;
}

}  // namespace engine
