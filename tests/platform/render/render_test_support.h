#pragma once
// Shared by the render tests: a scratch asset folder and a software renderer with no display.
#include <SDL.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/render/sdl_handles.h"

namespace engine::test {

class ScratchAssets {
 public:
  ScratchAssets() {
    dir_ = std::filesystem::temp_directory_path() /
           ("purr_render_" + std::to_string(::getpid()) + "_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(dir_);
  }
  ~ScratchAssets() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string dir() const { return dir_.string(); }
  void Write(const std::string& relative, const std::string& text) const {
    auto path = dir_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

 private:
  std::filesystem::path dir_;
};

// A renderer that draws into memory: needs no window, no display and no video driver.
struct SoftwareTarget {
  explicit SoftwareTarget(int w = 64, int h = 64) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
  }
  SurfacePtr surface;
  RendererPtr renderer;
};

inline std::string SolidSvg(int w, int h, const char* fill) {
  return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" + std::to_string(h) +
         "'><rect width='" + std::to_string(w) + "' height='" + std::to_string(h) + "' fill='" + fill + "'/></svg>";
}

}  // namespace engine::test
