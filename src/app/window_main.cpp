#include "app/window_main.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>

#include "app/device_language.h"
#include "app/game.h"
#include "app/local_services.h"
#include "app/settings_file.h"
#include "app/store_banner.h"
#include "app/store_session.h"
#include "platform/audio/sdl_audio_device.h"
#include "platform/render/window_backend.h"
#include "platform/store/save_transfer.h"
#include "platform/scene/ui/canvas.h"

namespace app {

namespace {

// Pointer events as a script writes them: layout pixels from the top-left corner.
void TracePointer(engine::InputSystem::EventType type, engine::Vec2 layout) {
  const char* kind = type == engine::InputSystem::EventType::Press  ? "press"
                     : type == engine::InputSystem::EventType::Move ? "move"
                                                                    : "release";
  std::printf("pointer %s %ld %ld\n", kind, std::lround(layout.x), std::lround(engine::kLayoutHeight - layout.y));
  std::fflush(stdout);
}

// Everything one window run owns, torn down in reverse: the window, the game, then the save
// file, which saves both stores as the player leaves (after the game, so its last hooks count).
struct WindowRun {
  explicit WindowRun(const std::string& storePath) : store(storePath) {}
  ~WindowRun() {
    window.reset();
    game.reset();
    store.Close(true);
  }

  StoreSession store;
  engine::RealClock clock;
  engine::SdlAudioDevice audio;
  std::unique_ptr<engine::SaveTransfer> saveTransfer;
  std::unique_ptr<LocalServices> services;
  std::unique_ptr<Game> game;
  std::unique_ptr<engine::WindowBackend> window;
};

}  // namespace

int RunWindow(const Options& options, std::chrono::steady_clock::time_point processStart) {
  if (!engine::WindowBackend::DesktopAnnounced()) {
    // Before any device is opened, so this one line is all a machine without a screen prints.
    std::cerr << "purrloft: no display found; run `purrloft --headless --script -` to play without one\n";
    return 1;
  }
  // On the heap: in a browser the page's frame loop goes on using all of it after main returns.
  auto run = std::make_unique<WindowRun>(options.storePath);
  engine::PrefDatabase& db = run->store.Open();

  engine::EngineSettings settings;
  settings.logEcho = true;
  if (options.seed) settings.seed = *options.seed;
  const GameSettings gameSettings = LoadGameSettings(options);
  PrintSettingsWarnings(gameSettings, std::cerr);
  settings.game = gameSettings.json;
  settings.systemLanguage = DeviceLanguage(options.language);
  run->services =
      std::make_unique<LocalServices>(options, gameSettings.json, run->store.FilePath(), run->clock, db.Plain());
  engine::EngineServices services = run->services->EngineServicesWith(run->clock, db.Obscured(), db.Plain(), run->audio);
  run->saveTransfer = std::make_unique<engine::DatabaseSaveTransfer>(db);
  services.saveTransfer = run->saveTransfer.get();
  run->game = std::make_unique<Game>(settings, services);
  Game& game = *run->game;
  LogSettingsWarnings(gameSettings, game.engine());
  std::string scene = options.scene.empty() ? kFirstScene : options.scene;
  run->window = engine::WindowBackend::Create(game.engine());
  engine::WindowBackend* window = run->window.get();
  if (window) window->onBack = [&game] { game.engine().input().QueueBack(); };
  if (window && options.traceInput) window->onPointer = TracePointer;
  int status = 1;
  if (window && game.Boot(scene)) {
    AddStoreBanner(game.engine(), db.Notice());
    engine::RunOptions runOptions;
    runOptions.frames = options.frames;
    runOptions.processStart = processStart;
    status = window->Run(runOptions);
#ifdef __EMSCRIPTEN__
    // The page now runs the frames; every save writes through, so nothing waits for an exit.
    run.release();
    return status;
#endif
  } else if (window) {
    std::cerr << "purrloft: scene " << scene << " did not load\n";
  }
  return status;
}

}  // namespace app
