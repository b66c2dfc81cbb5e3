#pragma once
// Draws the engine's current frame into an image with no display at all (SDL's software
// renderer on a memory surface) and saves it as PNG: the headless driver's screenshots.
// The renderer and its caches are kept between calls, so a series of screenshots is quick.
#include <memory>
#include <string>

#include "platform/base/math.h"

namespace engine {

class Engine;
class Renderer;

class OffscreenRenderer {
 public:
  OffscreenRenderer();
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  // Draws and writes `file`; false (with a warning) when the image cannot be made or written.
  bool RenderToPng(Engine& engine, const std::string& file, int width = 540, int height = 960);
  // Draws only; the result stays readable through Pixel until the next call.
  bool Render(Engine& engine, int width = 540, int height = 960);
  // The same picture, drawing again only what changed since the last call (as the window
  // does); a first call or a new size draws it whole.
  bool RenderChanges(Engine& engine, int width = 540, int height = 960);
  // The colour at (x, y) of the last image, origin at the upper left; transparent outside it.
  Color Pixel(int x, int y) const;
  // Null before the first Render.
  Renderer* renderer();

 private:
  bool Draw(Engine& engine, int width, int height, bool whole);
  struct State;
  std::unique_ptr<State> state_;
};

// One screenshot with a renderer made for it; keep an OffscreenRenderer for repeated ones.
bool RenderToPng(Engine& engine, const std::string& file, int width = 540, int height = 960);

}  // namespace engine
