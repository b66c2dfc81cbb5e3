/*
 * Renders an engine's world into a surface in memory and reads it back as single pixels or a PNG.
 * Render, RenderChanges and RenderToPng all go through Draw, which reuses or rebuilds the objects
 * in state_ and flushes SDL before returning. The surface in state_ is the last picture, which
 * Pixel reads and a partial redraw builds on.
 */
#include "platform/render/offscreen_renderer.h"

#include <SDL_image.h>

#include "platform/engine/engine.h"
#include "platform/render/renderer.h"
#include "platform/render/sdl_handles.h"

namespace engine {

// A chain in which sdl draws into surface and renderer draws through sdl, so they are replaced
// together. assetDir records which folder renderer was made for.
struct OffscreenRenderer::State {
  // Declared in this order so the renderer (and its textures) goes before the SDL renderer.
  SurfacePtr surface;
  RendererPtr sdl;
  std::unique_ptr<Renderer> renderer;
  std::string assetDir;
};

// Defined here rather than in the header because unique_ptr needs the complete State to delete it.
OffscreenRenderer::OffscreenRenderer() = default;

OffscreenRenderer::~OffscreenRenderer() {
  if (!state_) return;
  state_->renderer.reset();
  state_->sdl.reset();
}

// The pointer goes stale when Draw rebuilds the state for another size or asset folder.
Renderer* OffscreenRenderer::renderer() { return state_ ? state_->renderer.get() : nullptr; }

bool OffscreenRenderer::Render(Engine& engine, int width, int height) { return Draw(engine, width, height, true); }

bool OffscreenRenderer::RenderChanges(Engine& engine, int width, int height) {
  return Draw(engine, width, height, false);
}

bool OffscreenRenderer::Draw(Engine& engine, int width, int height, bool whole) {
  // Refused before state_ is touched, so the previous picture stays readable.
  if (width < 1 || height < 1 || width > 16384 || height > 16384) {
    Log::Warning("Screenshot size " + std::to_string(width) + "x" + std::to_string(height) + " is not drawable");
    return false;
  }
  const std::string& assetDir = engine.settings().assetDir;
  bool reuse = state_ && state_->surface->w == width && state_->surface->h == height && state_->assetDir == assetDir;
  if (!reuse) {
    // A software renderer is bound to its surface: a new size needs a new one (and new textures).
    if (state_) state_->renderer.reset();
    // The old image is released before the new one is allocated. If that allocation fails, state_
    // stays null, Pixel returns clear and the next call tries again.
    state_.reset();
    auto s = std::make_unique<State>();
    s->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (s->surface) s->sdl.reset(SDL_CreateSoftwareRenderer(s->surface.get()));
    // Covers both failures, since sdl also stays null when there is no surface.
    if (!s->sdl) {
      Log::Warning(std::string("Cannot make an offscreen image: ") + SDL_GetError());
      return false;
    }
    s->assetDir = assetDir;
    s->renderer = std::make_unique<Renderer>(s->sdl.get(), assetDir);
    // The surface keeps its pixels between calls.
    s->renderer->partialRedraw = true;
    state_ = std::move(s);
  }
  bool drawn = state_->renderer->Draw(engine.world(), engine.camera(), width, height, whole);
  // SDL may queue drawing commands. Pixel and IMG_SavePNG read the surface directly, so the queue
  // has to be carried out first.
  SDL_RenderFlush(state_->sdl.get());
  return drawn;
}

Color OffscreenRenderer::Pixel(int x, int y) const {
  if (!state_ || !state_->surface) return Color::Clear();
  SDL_Surface* s = state_->surface.get();
  if (x < 0 || y < 0 || x >= s->w || y >= s->h) return Color::Clear();
  // pitch is the length of a row in bytes and may include padding, so rows are stepped by pitch /
  // 4 pixels, not by w.
  Uint32 p = static_cast<const Uint32*>(s->pixels)[std::size_t(y) * (s->pitch / 4) + x];
  Uint8 r, g, b, a;
  SDL_GetRGBA(p, s->format, &r, &g, &b, &a);
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

bool OffscreenRenderer::RenderToPng(Engine& engine, const std::string& file, int width, int height) {
  if (!Render(engine, width, height)) return false;
  if (IMG_SavePNG(state_->surface.get(), file.c_str()) != 0) {
    Log::Warning("Cannot write the screenshot " + file + ": " + IMG_GetError());
    return false;
  }
  return true;
}

bool RenderToPng(Engine& engine, const std::string& file, int width, int height) {
  OffscreenRenderer offscreen;
  return offscreen.RenderToPng(engine, file, width, height);
}

}  // namespace engine
