#include "platform/render/window_backend.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "platform/engine/engine.h"
#include "platform/render/layout_view.h"
#include "platform/render/renderer.h"
#include "platform/render/sdl_handles.h"

namespace engine {

namespace {

using SteadyClock = std::chrono::steady_clock;

double Seconds(SteadyClock::duration d) { return std::chrono::duration<double>(d).count(); }

void NoWindow(const char* what) {
  std::fprintf(stderr, "purrloft: cannot open a window (%s: %s); run `purrloft --headless` to play without a display\n",
               what, SDL_GetError());
}

#ifdef __linux__
bool EnvSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}
#endif

// On Linux a desktop announces itself through DISPLAY or WAYLAND_DISPLAY; without either (and
// with no driver named) there is nothing to show a window on. Checking first also keeps the
// display libraries from printing their own complaints while SDL probes them.
bool NoDesktop() {
#ifdef __linux__
  return !EnvSet("DISPLAY") && !EnvSet("WAYLAND_DISPLAY") && !EnvSet("SDL_VIDEODRIVER");
#else
  return false;
#endif
}

// SDL falls back to a video driver with no screen when there is no display. A window there
// shows nobody anything, so it counts as no display unless it was asked for by name.
bool OnlyInvisibleDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return true;
  std::string name = driver;
  if (name != "offscreen" && name != "dummy") return false;
  const char* wanted = std::getenv("SDL_VIDEODRIVER");
  return !wanted || name != wanted;
}

#ifdef __linux__
// Mesa draws on the processor when the machine has no graphics device node to drive.
bool GpuDevicePresentOnLinux() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    std::string name = entry.path().filename().string();
    if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
  }
  return false;
}
#endif

bool GpuDevicePresent() {
#ifdef __linux__
  return GpuDevicePresentOnLinux();
#else
  return true;
#endif
}

}  // namespace

bool DrawsInSoftware(WindowSettings::Drawing wanted, bool gpuDevice, const char* renderDriver, const char* softwareGl) {
#ifdef __EMSCRIPTEN__
  (void)wanted, (void)gpuDevice, (void)renderDriver, (void)softwareGl;
  return false;  // the page's WebGL
#else
  if (wanted != WindowSettings::Drawing::Auto) return wanted == WindowSettings::Drawing::Software;
  // A driver named for SDL is SDL's choice to make.
  if (renderDriver && *renderDriver) return false;
  if (softwareGl && *softwareGl && std::string(softwareGl) != "0") return true;
  return !gpuDevice;
#endif
}

struct WindowBackend::State {
  explicit State(Engine& e) : engine(e) {}
  Engine& engine;
  bool videoStarted = false;
  WindowPtr window;
  RendererPtr sdl;
  std::unique_ptr<Renderer> renderer;
  std::function<void()> previousDraw;
  bool softwareWindow = false;  // drawn by SDL's software renderer into the window's own pixels
  bool minimized = false;    // minimised or hidden
  bool focused = true;
  bool redraw = true;        // the window lost its picture (first frame, resize, expose)
  // The frame as last drawn, kept between frames so only what changed is drawn again (the
  // window's own buffer is not kept after a present). Null when targets are not supported.
  TexturePtr canvas;
  int canvasW = 0, canvasH = 0;
  bool drawEveryFrame = false;  // --frames: measure real drawing, even of a still screen
  bool mouseDown = false;
  std::optional<SDL_FingerID> finger;  // the one finger that drives the pointer
  std::optional<Vec2> pendingMove;     // moves are merged: only the last one in a frame counts
  std::optional<SteadyClock::time_point> firstPresent;
  FramePacer pacer;
  int pacedFrameRate = 60;  // of the next frame
  bool input = false;       // this turn had input or a window event
  FrameChange change = FrameChange::Other;  // what this turn's drawing changed
  double browserDue = 0;    // when the page's next turn is due (ms of emscripten_get_now), 0: now
  double browserLast = 0;   // when the page's last turn ran
  int benchmarkFrames = 0;  // --frames N: stop after N turns
  int frames = 0;
  SteadyClock::time_point processStart, runStart, lastStep;

  ~State() {
    canvas.reset();
    renderer.reset();
    sdl.reset();
    window.reset();
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

bool WindowBackend::DesktopAnnounced() { return !NoDesktop(); }

std::unique_ptr<WindowBackend> WindowBackend::Create(Engine& engine, const WindowSettings& settings) {
  auto s = std::make_unique<State>(engine);
  std::string pacingWarning;
  s->pacer = FramePacer(CheckedPacing(settings.pacing, &pacingWarning));
  if (!pacingWarning.empty()) Log::Warning(pacingWarning);
  if (NoDesktop()) {
    SDL_SetError("DISPLAY and WAYLAND_DISPLAY are not set");
    NoWindow("no display");
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    NoWindow("no video device");
    return nullptr;
  }
  s->videoStarted = true;
  if (OnlyInvisibleDisplay()) {
    SDL_SetError("no display found");
    NoWindow("video");
    return nullptr;
  }
  s->softwareWindow = DrawsInSoftware(settings.drawing, GpuDevicePresent(), std::getenv("SDL_RENDER_DRIVER"),
                                      std::getenv("LIBGL_ALWAYS_SOFTWARE"));
  // Not through an OpenGL texture: that would load the GL driver only to copy our pixels.
  if (s->softwareWindow) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  s->window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   settings.width, settings.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!s->window) {
    NoWindow("window");
    return nullptr;
  }
  if (s->softwareWindow) {
    // SDL's own framebuffer for the window (shared memory on X11): our pixels stay in our
    // memory between frames and a present only hands them over.
    s->sdl.reset(SDL_CreateRenderer(s->window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!s->sdl) s->softwareWindow = false;
  }
  if (!s->sdl) {
    Uint32 flags = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    s->sdl.reset(SDL_CreateRenderer(s->window.get(), -1, flags));
  }
  if (!s->sdl) {
    s->sdl.reset(SDL_CreateRenderer(s->window.get(), -1, SDL_RENDERER_SOFTWARE));
    s->softwareWindow = s->sdl != nullptr;
  }
  if (!s->sdl) {
    NoWindow("renderer");
    return nullptr;
  }
  s->renderer = std::make_unique<Renderer>(s->sdl.get(), engine.settings().assetDir);
  // A few new rasters per frame while things resize; the rest reuse their nearest size.
  s->renderer->SetResizeBudget(4);
  return std::unique_ptr<WindowBackend>(new WindowBackend(std::move(s)));
}

WindowBackend::WindowBackend(std::unique_ptr<State> state) : state_(std::move(state)) {
  state_->previousDraw = std::move(state_->engine.onDraw);
  state_->engine.onDraw = [this] { DrawAndPresent(); };
}

WindowBackend::~WindowBackend() { state_->engine.onDraw = std::move(state_->previousDraw); }

Renderer& WindowBackend::renderer() { return *state_->renderer; }
const FramePacing& WindowBackend::pacing() const { return state_->pacer.pacing(); }
int WindowBackend::PacedFrameRate() const { return state_->pacedFrameRate; }

bool WindowBackend::ConsumeBack() {
  bool pending = backPending_;
  backPending_ = false;
  return pending;
}

void WindowBackend::Back() {
  if (onBack) onBack();
  else backPending_ = true;
}

Vec2 WindowBackend::WindowToLayout(Vec2 point) const {
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(state_->window.get(), &ww, &wh);
  SDL_GetRendererOutputSize(state_->sdl.get(), &ow, &oh);
  return WindowPointToLayout(point, {float(ww), float(wh)}, {float(ow), float(oh)}, state_->engine.camera().screenSize);
}

void WindowBackend::FlushMove() {
  if (!state_->pendingMove) return;
  state_->engine.input().Queue(InputSystem::EventType::Move, *state_->pendingMove);
  if (onPointer) onPointer(InputSystem::EventType::Move, *state_->pendingMove);
  state_->pendingMove.reset();
}

void WindowBackend::HandleEvent(const SDL_Event& e) {
  State& s = *state_;
  InputSystem& input = s.engine.input();
  auto press = [&](InputSystem::EventType type, Vec2 layout) {
    FlushMove();
    input.Queue(type, layout);
    if (onPointer) onPointer(type, layout);
  };
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_WINDOWEVENT:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: s.input = true; break;
    default: break;
  }
  switch (e.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_KEYDOWN:
      if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) Back();
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          s.focused = true;
          s.engine.SetFocus(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          s.focused = false;
          s.engine.SetFocus(false);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: s.minimized = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          s.minimized = false;
          s.redraw = true;
          break;
        default: break;
      }
      break;
    // Touch arrives as finger events; SDL's mouse copies of them are skipped.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      s.mouseDown = true;
      press(InputSystem::EventType::Press, WindowToLayout({float(e.button.x), float(e.button.y)}));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !s.mouseDown) break;
      s.mouseDown = false;
      press(InputSystem::EventType::Release, WindowToLayout({float(e.button.x), float(e.button.y)}));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      s.pendingMove = WindowToLayout({float(e.motion.x), float(e.motion.y)});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (s.finger && *s.finger != e.tfinger.fingerId) break;
      if (!s.finger && e.type != SDL_FINGERDOWN) break;
      int ww = 0, wh = 0;
      SDL_GetWindowSize(s.window.get(), &ww, &wh);
      Vec2 layout = WindowToLayout({e.tfinger.x * ww, e.tfinger.y * wh});
      if (e.type == SDL_FINGERDOWN) {
        s.finger = e.tfinger.fingerId;
        press(InputSystem::EventType::Press, layout);
      } else if (e.type == SDL_FINGERUP) {
        s.finger.reset();
        press(InputSystem::EventType::Release, layout);
      } else {
        s.pendingMove = layout;
      }
      break;
    }
    default: break;
  }
}

bool WindowBackend::Idle() const {
  const State& s = *state_;
#ifdef __EMSCRIPTEN__
  // A page's canvas loses the focus to the rest of the page while still in view; the browser
  // itself stops the frames of a page nobody sees.
  return !s.drawEveryFrame && s.minimized;
#else
  return !s.drawEveryFrame && (s.minimized || !s.focused);
#endif
}

SDL_Texture* WindowBackend::Canvas(int w, int h) {
  State& s = *state_;
  if (s.canvas && s.canvasW == w && s.canvasH == h) return s.canvas.get();
  s.canvas.reset();
  s.canvasW = s.canvasH = 0;
  s.redraw = true;
  if (!SDL_RenderTargetSupported(s.sdl.get())) return nullptr;
  s.canvas.reset(SDL_CreateTexture(s.sdl.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
  if (!s.canvas) return nullptr;
  SDL_SetTextureBlendMode(s.canvas.get(), SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(s.canvas.get(), SDL_ScaleModeNearest);
  s.canvasW = w;
  s.canvasH = h;
  return s.canvas.get();
}

void WindowBackend::DrawAndPresent() {
  State& s = *state_;
  // Nobody is looking (minimised, hidden) or playing (another window has the focus): the
  // picture stays as it was, and drawing resumes with the next frame that is looked at.
  if (Idle()) {
    // Uncovered meanwhile: show the kept frame again, without drawing a new one.
    if (s.redraw && !s.minimized && (s.canvas || s.softwareWindow)) {
      if (s.canvas) SDL_RenderCopy(s.sdl.get(), s.canvas.get(), nullptr, nullptr);
      SDL_RenderPresent(s.sdl.get());
      s.redraw = false;
    }
    return;
  }
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(s.sdl.get(), &w, &h) != 0 || w <= 0 || h <= 0) return;
  // The software renderer's window pixels are ours and stay between frames; a GPU's window
  // buffer does not, so the frame is kept in a canvas texture and copied out.
  SDL_Texture* canvas = s.softwareWindow ? nullptr : Canvas(w, h);
  if (canvas && SDL_SetRenderTarget(s.sdl.get(), canvas) != 0) canvas = nullptr;
  s.renderer->partialRedraw = s.softwareWindow || canvas;
  // A still screen is not drawn again: the window keeps showing the last frame. With the
  // canvas only what changed is drawn, so even --frames draws what a player would see drawn.
  bool drawn = s.renderer->Draw(s.engine.world(), s.engine.camera(), w, h, s.redraw || (!s.renderer->partialRedraw && s.drawEveryFrame));
  s.change = s.renderer->LastChange();
  s.redraw = false;
  if (canvas) SDL_SetRenderTarget(s.sdl.get(), nullptr);
  if (!drawn && !s.drawEveryFrame) return;
  if (canvas) SDL_RenderCopy(s.sdl.get(), canvas, nullptr, nullptr);
  SDL_RenderPresent(s.sdl.get());
  if (!s.firstPresent) s.firstPresent = SteadyClock::now();
}

bool WindowBackend::Turn() {
  State& s = *state_;
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
  FlushMove();
  if (backPending_ && onBack) {
    backPending_ = false;
    onBack();
  }
  if (quit_) return false;
  SteadyClock::time_point now = SteadyClock::now();
  float seconds = float(Seconds(now - s.lastStep));
  s.change = FrameChange::Other;  // unless this frame's drawing says otherwise
  s.engine.Step(seconds);
  s.lastStep = now;
  ++s.frames;
  // A held pointer may be a long press or a drag about to move: the game is being played.
  bool input = s.input || s.engine.input().Pressed();
  s.input = false;
  s.pacedFrameRate = s.pacer.Next({s.change, input, Idle(), seconds}, s.engine.time().targetFrameRate);
  return !(s.benchmarkFrames > 0 && s.frames >= s.benchmarkFrames);
}

void WindowBackend::Report(std::chrono::steady_clock::time_point processStart) const {
  const State& s = *state_;
  double elapsed = Seconds(SteadyClock::now() - s.runStart);
  double firstMs = s.firstPresent ? Seconds(*s.firstPresent - processStart) * 1000 : -1;
  std::printf("frames: %d  fps: %.1f  first frame: %.0f ms\n", s.frames, elapsed > 0 ? s.frames / elapsed : 0.0, firstMs);
  std::fflush(stdout);
}

#ifndef __EMSCRIPTEN__
bool WindowBackend::SleepUntil(std::chrono::steady_clock::time_point deadline) {
  State& s = *state_;
  // Calm frames are long: input in between wakes the loop, so it is answered at once.
  while (s.pacer.Calm() && !s.input && !quit_) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
    SDL_Event e;
    if (left < 1 || SDL_WaitEventTimeout(&e, int(left)) == 0) break;
    HandleEvent(e);
  }
  if (s.input || quit_) return false;
  std::this_thread::sleep_until(deadline);
  return true;
}
#endif

#ifdef __EMSCRIPTEN__
void WindowBackend::BrowserFrame(void* self) {
  auto* backend = static_cast<WindowBackend*>(self);
  State& s = *backend->state_;
  // The page's animation frames follow the display, 60 to 144 a second; the turns follow the
  // paced rate by time, so a calm screen runs at 30 on any display. A frame that comes this much
  // early still runs (the display's frames jitter); while calm, input waiting in SDL's queue is
  // answered at once, as the desktop's calm sleep wakes for it.
  constexpr double kEarlyMs = 2.5;
  const double now = emscripten_get_now();
  const bool woken = s.pacer.Calm() && SDL_HasEvents(SDL_KEYDOWN, SDL_MULTIGESTURE);  // keys, pointers, touches
  const double period = 1000.0 / std::max(1, s.pacedFrameRate);
  if (s.browserDue > 0 && now < s.browserDue - kEarlyMs && !woken) return;
  // Catching up after a late turn never runs two in a row on a fast display (60 on 120 Hz stays
  // one frame in two), while 60 on 90 Hz still runs two frames of three.
  if (s.browserLast > 0 && now - s.browserLast < 0.6 * period && !woken) return;
  s.browserLast = now;
  // Counted for the page's smoke test, which checks the rate on displays of any speed.
  EM_ASM({ Module.purrTurns = (Module.purrTurns || 0) + 1; });
  if (!backend->Turn()) {
    emscripten_cancel_main_loop();
    if (s.benchmarkFrames > 0) backend->Report(s.processStart);
    return;
  }
  const double next = 1000.0 / std::max(1, s.pacedFrameRate);
  // On time: the next turn one period after this one was due, so 60 on a 90 Hz display is two
  // frames of three; late by more than a period (a long frame, a hidden tab): from now.
  s.browserDue = s.browserDue > 0 && now - s.browserDue < next ? s.browserDue + next : now + next;
}
#endif

int WindowBackend::Run(const RunOptions& options) {
  State& s = *state_;
  bool benchmark = options.frames > 0;
  s.drawEveryFrame = benchmark;
  s.benchmarkFrames = options.frames;
  s.processStart = options.processStart;
  s.runStart = s.lastStep = SteadyClock::now();
  s.frames = 0;
  quit_ = false;
#ifdef __EMSCRIPTEN__
  // The browser owns the loop: one turn per animation frame, paced by the display. This
  // returns at once; the backend and its engine must live on as long as the page.
  emscripten_set_main_loop_arg(&WindowBackend::BrowserFrame, this, 0, 0);
  return 0;
#else
  SteadyClock::time_point deadline = s.runStart;
  while (Turn()) {
    if (benchmark) continue;
    // Sleep to the next frame's deadline; after a long frame start counting afresh.
    auto period = std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(1.0 / s.pacedFrameRate));
    deadline += period;
    SteadyClock::time_point now = SteadyClock::now();
    if (deadline < now - period) deadline = now;
    // Woken by a touch: that frame runs now, and the full rate counts from it.
    if (deadline > now && !SleepUntil(deadline)) deadline = SteadyClock::now();
  }
  if (benchmark) Report(options.processStart);
  return 0;
#endif
}

}  // namespace engine
