#pragma once
// Draws the engine's world onto an SDL renderer: letterbox bars, then every image, text,
// world sprite and custom-drawn object in draw order, scaled to fit the layout into the
// output. The window and the offscreen screenshots use the same Renderer.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/font_library.h"
#include "platform/render/layout_view.h"
#include "platform/render/paint_op.h"
#include "platform/render/svg_cache.h"
#include "platform/render/text_cache.h"

namespace engine {

class World;
struct Camera;

class Renderer {
 public:
  Renderer(SDL_Renderer* sdl, std::string assetDir, FontFiles fonts = FindSystemFonts());
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws one frame over the whole output (width x height pixels); does not present it.
  // Without `force`, a frame identical to the last one drawn is skipped and false returned,
  // so a still screen costs no drawing (the window then keeps showing the last frame).
  bool Draw(const World& world, const Camera& camera, int width, int height, bool force = true);

  // Objects drawn by components this library does not know about (skeletons) add their
  // items through these, called for every drawn object.
  void AddDrawer(ObjectDrawer drawer) { drawers_.push_back(std::move(drawer)); }

  // The output keeps its pixels from one Draw to the next (a memory surface, a target
  // texture): a frame that is not forced then draws again only the rectangles where something
  // changed, and its pixels come out as a whole redraw's would.
  bool partialRedraw = false;

  // Limits new rasters per frame while things resize (see SvgCache); negative: no limit.
  void SetResizeBudget(int perFrame);

  // The bars beside the layout, and the colour under the scene inside it.
  Color barColor{0.09f, 0.08f, 0.11f, 1};
  Color backgroundColor{0.16f, 0.13f, 0.15f, 1};

  SvgCache& svgs() { return svgs_; }
  TextCache& texts() { return texts_; }
  const LayoutView& View() const { return view_; }
  const DrawList& LastDrawList() const { return drawn_; }
  // How the frame of the last Draw differed from the one drawn before it (a new size or view
  // counts as another change).
  FrameChange LastChange() const { return change_; }

 private:
  // Every item gets an op, drawn or not, so a frame's ops line up with its items.
  PaintOp PlanImage(const DrawItem& item, const Affine2& toWindow);
  PaintOp PlanText(const DrawItem& item, const Affine2& toWindow);
  // Whether an op planned after the current one paints all of `area` opaque.
  bool UnderCover(const SDL_Rect& area) const;
  void PaintRegion(const SDL_Rect& region);
  // Whether a later op paints all of `area` opaque.
  bool Hidden(std::size_t index, const SDL_Rect& area) const;

  SDL_Renderer* sdl_;
  FontLibrary fonts_;
  SvgCache svgs_;
  TextCache texts_;
  std::vector<ObjectDrawer> drawers_;
  LayoutView view_;
  DrawList items_;
  DrawList drawn_;         // the items of the last frame drawn
  std::vector<PaintOp> ops_;        // one per item of the frame being drawn
  std::vector<PaintOp> drawnOps_;   // one per item of the last frame drawn
  Color drawnBackground_, drawnBars_;
  static constexpr int kHiddenRastersPerFrame = 2;
  std::vector<SDL_Rect> covers_;  // of the ops planned so far (those drawn later)
  int hiddenRasters_ = 0;         // left this frame
  bool warming_ = false;          // some hidden picture had to wait for a later frame
  bool lastWasExact_ = false;  // it used no stand-in rasters
  FrameChange change_ = FrameChange::Other;
};

}  // namespace engine
