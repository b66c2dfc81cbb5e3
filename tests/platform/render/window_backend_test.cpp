/*
 * Drives a real SDL window through its event queue and checks what reaches the game. The fixture
 * selects the dummy video driver and software renderer, fills the scene with a background carrying
 * a PointerLog, and creates the window over the scene's engine. Tests push SDL events, run the
 * loop for some frames, then read the log, the observer callback or the renderer's last draw list.
 * Loops run without a frame cap end through a quit event or a component that requests it. The last
 * two tests stand apart: one has no display, the other checks the choice between GPU and software
 * drawing.
 */
#include "platform/render/window_backend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/scene/skeleton/skeleton_graphic.h"
#include "platform/scene/input/pointer_event.h"
#include "scene_fixture.h"

namespace engine {
namespace {

// Records the positions and focus changes the component is given, in order of arrival. Positions
// are already in layout pixels here, so the tests can check the conversion from window
// coordinates.
struct PointerLog : Component, IPointerDownHandler, IPointerUpHandler, IDragHandler, IBeginDragHandler {
  std::vector<Vec2> downs, ups, drags;
  std::vector<bool> focus;
  void OnPointerDown(const PointerEventData& d) override { downs.push_back(d.position); }
  void OnPointerUp(const PointerEventData& d) override { ups.push_back(d.position); }
  void OnBeginDrag(const PointerEventData&) override {}
  void OnDrag(const PointerEventData& d) override { drags.push_back(d.position); }
  void OnApplicationFocus(bool f) override { focus.push_back(f); }
};

// Restores an environment variable when the test ends.
class EnvGuard {
 public:
  explicit EnvGuard(const char* name) : name_(name) {
    // The value is copied because a later setenv may invalidate the pointer getenv returned. old_
    // stays empty for a variable that was not set, so the destructor removes it instead of setting
    // it to an empty value.
    if (const char* v = std::getenv(name)) old_ = v;
  }
  ~EnvGuard() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the guard; the string literals used here
  // do.
  const char* name_;
  std::optional<std::string> old_;
};

// The dummy video driver, asked for by name, gives a real SDL window with no screen; the
// software renderer keeps GPU drivers out of the test.
class WindowBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both variables must be set before Create, since SDL reads them when it starts. The guards
    // are members and saved the old values before SetUp ran.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    Object& bg = scene_.FullScreen("Background");
    scene_.AddImage(bg, Color::White());
    log_ = &bg.AddComponent<PointerLog>();
    window_ = WindowBackend::Create(scene_.engine(), {});
    if (!window_) GTEST_SKIP() << "SDL's dummy video driver is not available";
  }
  // The window works on scene_'s engine, so it is closed while the scene is still whole.
  void TearDown() override { window_.reset(); }

  // SDL copies the event into its queue, so callers may change and push the same event again.
  // Nothing is handled until the window runs.
  static void Push(SDL_Event e) { SDL_PushEvent(&e); }
  // SDL_Event is a union, so only the part that matches the type may be filled in. A motion
  // carries the left button as held, as it would be during a drag.
  static SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    }
    return e;
  }
  // n caps the number of frames. Run({}) has no cap and returns only after a quit.
  void RunFrames(int n) { window_->Run({n, std::chrono::steady_clock::now()}); }

  // The guards come first so that they are destroyed last, and the old environment returns only
  // after window and scene are gone.
  EnvGuard video_{"SDL_VIDEODRIVER"}, render_{"SDL_RENDER_DRIVER"};
  test::SceneFixture scene_;
  PointerLog* log_ = nullptr;
  std::unique_ptr<WindowBackend> window_;
};

TEST_F(WindowBackendTest, MouseEventsArriveInLayoutPixelsWithYUp) {
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 270, 240));  // a quarter down the default 540 x 960 window
  Push(Mouse(SDL_MOUSEMOTION, 300, 240));
  Push(Mouse(SDL_MOUSEMOTION, 330, 240));
  Push(Mouse(SDL_MOUSEBUTTONUP, 330, 250));
  RunFrames(1);
  ASSERT_EQ(log_->downs.size(), 1u);
  // The layout is twice the window's size, 1080 x 1920, and its y runs upwards: x is 270 * 2 = 540
  // and y is (960 - 240) * 2 = 1440. The release at 250 gives (960 - 250) * 2 = 1420.
  EXPECT_NEAR(log_->downs[0].x, 540, 1e-3f);
  EXPECT_NEAR(log_->downs[0].y, 1440, 1e-3f);
  // Moves between two presses are merged: only the last one is delivered.
  ASSERT_EQ(log_->drags.size(), 1u);
  EXPECT_NEAR(log_->drags[0].x, 660, 1e-3f);
  ASSERT_EQ(log_->ups.size(), 1u);
  EXPECT_NEAR(log_->ups[0].y, 1420, 1e-3f);
}

TEST_F(WindowBackendTest, FingerEventsUseTheirNormalisedPosition) {
  SDL_Event down{};
  down.type = SDL_FINGERDOWN;
  down.tfinger.fingerId = 7;
  down.tfinger.x = 0.5f;
  down.tfinger.y = 0.75f;
  Push(down);
  SDL_Event second = down;  // a second finger while the first is down is ignored
  second.tfinger.fingerId = 8;
  second.tfinger.x = 0.1f;
  Push(second);
  // Copied from the first finger, so it carries id 7 and ends the press that is being followed.
  SDL_Event up = down;
  up.type = SDL_FINGERUP;
  Push(up);
  RunFrames(1);
  ASSERT_EQ(log_->downs.size(), 1u);
  EXPECT_NEAR(log_->downs[0].x, 540, 1e-2f);
  // Finger positions run from 0 to 1 with y downwards, so 0.75 becomes (1 - 0.75) * 1920 = 480.
  EXPECT_NEAR(log_->downs[0].y, 480, 1e-2f);
  EXPECT_EQ(log_->ups.size(), 1u);
}

TEST_F(WindowBackendTest, TheObserverSeesWhatTheGameIsGiven) {
  std::vector<std::pair<InputSystem::EventType, Vec2>> seen;
  window_->onPointer = [&seen](InputSystem::EventType type, Vec2 p) { seen.emplace_back(type, p); };
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 270, 240));
  Push(Mouse(SDL_MOUSEMOTION, 300, 240));
  Push(Mouse(SDL_MOUSEMOTION, 330, 240));
  Push(Mouse(SDL_MOUSEBUTTONUP, 330, 250));
  RunFrames(1);
  ASSERT_EQ(seen.size(), 3u);  // the two moves merged into one, as the game gets them
  EXPECT_EQ(seen[0].first, InputSystem::EventType::Press);
  EXPECT_NEAR(seen[0].second.y, log_->downs.at(0).y, 1e-3f);
  EXPECT_EQ(seen[1].first, InputSystem::EventType::Move);
  EXPECT_NEAR(seen[1].second.x, log_->drags.at(0).x, 1e-3f);
  EXPECT_EQ(seen[2].first, InputSystem::EventType::Release);
  EXPECT_NEAR(seen[2].second.y, log_->ups.at(0).y, 1e-3f);
}

TEST_F(WindowBackendTest, EscapeIsBackAndWaitsWhenNobodyListens) {
  SDL_Event esc{};
  esc.type = SDL_KEYDOWN;
  esc.key.keysym.sym = SDLK_ESCAPE;
  Push(esc);
  RunFrames(1);
  // With no listener the back press is held until asked for. The first call takes it, so the
  // second finds nothing.
  EXPECT_TRUE(window_->ConsumeBack());
  EXPECT_FALSE(window_->ConsumeBack());

  int backs = 0;
  window_->onBack = [&] { ++backs; };
  Push(esc);
  RunFrames(1);
  EXPECT_EQ(backs, 1);
  // The callback has used up this press, so none is left waiting.
  EXPECT_FALSE(window_->ConsumeBack());
}

TEST_F(WindowBackendTest, FocusChangesReachTheGame) {
  scene_.engine().Step(0.016f);  // the components start
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Push(e);
  e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  Push(e);
  // Drops anything recorded while the components started. The two pushed events are still in SDL's
  // queue and reach the log only in RunFrames.
  log_->focus.clear();
  RunFrames(1);
  EXPECT_EQ(log_->focus, (std::vector<bool>{false, true}));
}

// Ends the paced loop after a few of its frames.
struct QuitAfter : Component {
  WindowBackend* window = nullptr;
  int frames = 3;
  void Update() override {
    if (--frames <= 0) window->RequestQuit();
  }
};

TEST_F(WindowBackendTest, NothingIsDrawnWhileAnotherWindowHasTheFocusAndDrawingResumesWithIt) {
  Object& panel = scene_.Element("Panel", {0, 0}, {100, 100});
  scene_.AddImage(panel, {1, 0, 0, 1});
  QuitAfter& quit = panel.AddComponent<QuitAfter>();
  quit.window = window_.get();
  window_->Run({});
  // The size of the draw list tells whether drawing went on: the image added later would make it
  // one longer.
  std::size_t shown = window_->renderer().LastDrawList().size();
  ASSERT_GT(shown, 0u);

  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Push(e);
  // Added while the focus loss is still queued, so the next Run meets both. The element must stay
  // out of the draw list until focus returns.
  scene_.AddImage(scene_.Element("New", {200, 0}, {50, 50}), {0, 1, 0, 1});
  quit.frames = 3;
  int before = scene_.engine().time().frameCount;
  window_->Run({});
  EXPECT_GT(scene_.engine().time().frameCount, before) << "the game keeps time";
  EXPECT_EQ(window_->renderer().LastDrawList().size(), shown) << "but nothing new is drawn";

  e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  Push(e);
  quit.frames = 1;
  window_->Run({});
  EXPECT_EQ(window_->renderer().LastDrawList().size(), shown + 1);
}

// Ends the paced loop once it runs at `rate`, or after `frames` frames.
struct QuitAtRate : Component {
  WindowBackend* window = nullptr;
  int rate = 0;
  int frames = 0;
  void Update() override {
    if (window->PacedFrameRate() == rate || --frames <= 0) window->RequestQuit();
  }
};

TEST_F(WindowBackendTest, ACatIdlingOnAStillScreenSettlesToTheCalmRateAndAPressWakesItInThatFrame) {
  WindowSettings settings;
  // At 60 frames a second this is about three frames, far below the 120 allowed further down.
  settings.pacing.calmAfter = 0.05f;
  // Assigning alone would create the new window before destroying the old one, so the old one is
  // closed first.
  window_.reset();
  window_ = WindowBackend::Create(scene_.engine(), settings);
  ASSERT_NE(window_, nullptr);
  EXPECT_EQ(window_->pacing().calmFrameRate, 30);
  Object& cat = scene_.Element("Cat", {0, -300}, {400, 400});
  cat.AddComponent<SkeletonGraphic>([](SkeletonGraphic& g) {
    g.player.skeletonName = "cat";
    g.player.startingAnimation = "idle_normal";
    g.player.scale = 0.5f;
  });
  QuitAtRate& quit = scene_.Element("Watch", {0, 0}, {0, 0}).AddComponent<QuitAtRate>();
  quit.window = window_.get();
  quit.rate = 30;
  quit.frames = 120;
  window_->Run({});
  EXPECT_EQ(window_->PacedFrameRate(), 30) << "after " << 120 - quit.frames << " frames";
  // A change of pose alone does not count as activity for pacing, so the loop can calm down
  // although the cat keeps moving.
  EXPECT_EQ(window_->renderer().LastChange(), FrameChange::Pose) << "the cat moves all along";

  Push(Mouse(SDL_MOUSEBUTTONDOWN, 270, 240));
  // The loop is at 30 now, and leaving that as the target would stop it on the rate. With 0 the
  // frame count ends it, after the one frame that handles the press.
  quit.rate = 0;
  quit.frames = 1;
  window_->Run({});
  EXPECT_EQ(log_->downs.size(), 1u);
  EXPECT_EQ(window_->PacedFrameRate(), 60) << "the frame that took the press is followed by a full-rate one";
}

TEST_F(WindowBackendTest, PacingOutOfRangeIsReportedAndTheDefaultUsed) {
  WindowSettings settings;
  settings.pacing = {-3, -1};
  window_.reset();
  window_ = WindowBackend::Create(scene_.engine(), settings);
  ASSERT_NE(window_, nullptr);
  // Compared with a default-built FramePacing rather than with numbers, so the test still holds if
  // the defaults change.
  EXPECT_EQ(window_->pacing().calmFrameRate, FramePacing{}.calmFrameRate);
  EXPECT_EQ(window_->pacing().calmAfter, FramePacing{}.calmAfter);
  bool warned = false;
  for (const auto& line : scene_.engine().log().Entries())
    if (line.message.find("window pacing") != std::string::npos) warned = true;
  EXPECT_TRUE(warned);
}

TEST_F(WindowBackendTest, QuitEndsTheLoop) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  int before = scene_.engine().time().frameCount;
  EXPECT_EQ(window_->Run({}), 0);  // no frame cap would otherwise run forever
  // The quit is seen before a frame is stepped, so the frame count does not move.
  EXPECT_EQ(scene_.engine().time().frameCount, before);
}

TEST(WindowBackendNoDisplay, ReportsAndReturnsNull) {
  EnvGuard display("DISPLAY"), wayland("WAYLAND_DISPLAY"), video("SDL_VIDEODRIVER");
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  // This one has to go as well: a driver named here, such as the dummy one, could open a window
  // without any display.
  unsetenv("SDL_VIDEODRIVER");
  test::SceneFixture scene;
  ::testing::internal::CaptureStderr();
  auto window = WindowBackend::Create(scene.engine(), {});
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(window, nullptr);
  EXPECT_NE(err.find("--headless"), std::string::npos) << err;
  // Exactly one line break means the whole report, with its hint at --headless, fits on one line.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

// An explicit Gpu or Software wins over everything else. Under Auto, the request to emulate, the
// lack of a graphics device and a driver named for SDL decide, and a named driver outweighs a
// missing device.
TEST(WindowDrawing, SoftwareWhereOpenGlCouldOnlyBeEmulated) {
  using D = WindowSettings::Drawing;
  struct Case {
    D wanted;
    bool gpuDevice;
    const char* renderDriver;
    const char* softwareGl;
    bool software;
  };
  const Case cases[] = {
      {D::Auto, true, nullptr, nullptr, false},
      {D::Auto, false, nullptr, nullptr, true},   // no graphics device: Mesa would emulate one
      {D::Auto, true, nullptr, "1", true},        // told to emulate
      {D::Auto, true, nullptr, "0", false},
      {D::Auto, false, "opengl", nullptr, false}, // a driver named for SDL is honoured
      {D::Auto, false, "", nullptr, true},
      {D::Gpu, false, nullptr, "1", false},
      {D::Software, true, nullptr, nullptr, true},
  };
  // Null strings are printed as a dash, because streaming a null char pointer is undefined
  // behaviour.
  for (const Case& c : cases)
    EXPECT_EQ(DrawsInSoftware(c.wanted, c.gpuDevice, c.renderDriver, c.softwareGl), c.software)
        << int(c.wanted) << " gpu=" << c.gpuDevice << " driver=" << (c.renderDriver ? c.renderDriver : "-")
        << " soft=" << (c.softwareGl ? c.softwareGl : "-");
}

}  // namespace
}  // namespace engine
