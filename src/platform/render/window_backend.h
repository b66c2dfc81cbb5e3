#pragma once
// The game in a desktop window: a resizable window showing the portrait layout scaled to fit
// between soft dark bars, mouse and touch turned into layout-pixel pointer events, window
// focus passed to the engine, and the frame loop paced to the target frame rate.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/base/math.h"
#include "platform/render/frame_pacer.h"
#include "platform/scene/input/input_system.h"

union SDL_Event;
struct SDL_Texture;

namespace engine {

class Engine;
class Renderer;

struct WindowSettings {
  std::string title = "Purrloft";
  int width = 540;
  int height = 960;
  // Off by default: the loop sleeps between frames instead, which also keeps an idle game
  // from spinning a core on drivers where vsync busy-waits.
  bool vsync = false;
  // Who draws: SDL's software renderer into the window's own pixels, or the GPU through
  // OpenGL. Auto takes the software renderer where OpenGL could only be emulated on the
  // processor (no graphics device, LIBGL_ALWAYS_SOFTWARE): copying what changed is then far
  // cheaper than an emulated GPU redrawing and copying whole frames.
  enum class Drawing { Auto, Software, Gpu };
  Drawing drawing = Drawing::Auto;
  // The calmer rate once only skeletons animate in place; checked by Create (a value out of
  // range is reported and the default used).
  FramePacing pacing;
};

// Whether a window with these settings draws in software, given whether the machine has a
// graphics device and the SDL_RENDER_DRIVER and LIBGL_ALWAYS_SOFTWARE variables (null: unset).
bool DrawsInSoftware(WindowSettings::Drawing wanted, bool gpuDevice, const char* renderDriver, const char* softwareGl);

struct RunOptions {
  // > 0: run exactly this many frames as fast as possible, print the frame rate and the time
  // to the first frame, and return.
  int frames = 0;
  // When the process started, for the time-to-first-frame figure.
  std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();
};

class WindowBackend {
 public:
  // Null when no window can be opened (no display): one line on stderr says so and suggests
  // the headless mode.
  static std::unique_ptr<WindowBackend> Create(Engine& engine, const WindowSettings& settings = {});
  // False when there is plainly no desktop to open a window on; Create says so in its one line.
  static bool DesktopAnnounced();
  ~WindowBackend();
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;

  // Runs frames until the window is closed or RequestQuit is called; returns the exit code.
  // In a browser it starts the page's frame loop and returns at once instead.
  int Run(const RunOptions& options = {});
  void RequestQuit() { quit_ = true; }

  // Esc (or a device's back key). When onBack is set it is called between frames; otherwise
  // the request waits until ConsumeBack reads it.
  std::function<void()> onBack;
  bool ConsumeBack();
  // Sees every pointer event as it is queued for the game, in layout pixels.
  std::function<void(InputSystem::EventType, Vec2)> onPointer;

  Renderer& renderer();
  // The pacing in use, and the frame rate the loop paces its next frame at.
  const FramePacing& pacing() const;
  int PacedFrameRate() const;
  // A window position (points, origin upper left) in layout pixels (origin lower left).
  Vec2 WindowToLayout(Vec2 point) const;

 private:
  struct State;
  explicit WindowBackend(std::unique_ptr<State> state);
  void HandleEvent(const SDL_Event& event);
  void FlushMove();
  void DrawAndPresent();
  // Minimised, hidden or unfocused: frames are slow and nothing is drawn.
  bool Idle() const;
  // The kept frame at the output's size, made or remade as needed; null without target support.
  SDL_Texture* Canvas(int w, int h);
  void Back();
  // One turn of the loop: events, then one engine step. False when the loop should end.
  bool Turn();
  void Report(std::chrono::steady_clock::time_point processStart) const;
  // Sleeps to the deadline; false when input woke it early in a calm spell.
  bool SleepUntil(std::chrono::steady_clock::time_point deadline);
  static void BrowserFrame(void* self);

  std::unique_ptr<State> state_;
  bool quit_ = false;
  bool backPending_ = false;
};

}  // namespace engine
