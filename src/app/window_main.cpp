#include "app/window_main.h"

#include <iostream>

#include "app/game.h"
#include "app/store_banner.h"
#include "app/store_session.h"
#include "platform/audio/sdl_audio_device.h"
#include "platform/render/window_backend.h"

namespace app {

int RunWindow(const Options& options, std::chrono::steady_clock::time_point processStart) {
  if (!engine::WindowBackend::DesktopAnnounced()) {
    // Before any device is opened, so this one line is all a machine without a screen prints.
    std::cerr << "purrloft: no display found; run `purrloft --headless --script -` to play without one\n";
    return 1;
  }
  StoreSession store(options.storePath);
  engine::PrefDatabase& db = store.Open();
  engine::RealClock clock;
  engine::SdlAudioDevice audio;

  engine::EngineSettings settings;
  settings.logEcho = true;
  if (options.seed) settings.seed = *options.seed;
  int status = 1;
  {
    Game game(settings, {&clock, &db.Obscured(), &db.Plain(), &audio});
    std::string scene = options.scene.empty() ? kFirstScene : options.scene;
    auto window = engine::WindowBackend::Create(game.engine());
    if (window) window->onBack = [&game] { game.engine().input().QueueBack(); };
    if (window && game.Boot(scene)) {
      AddStoreBanner(game.engine(), db.Notice());
      engine::RunOptions run;
      run.frames = options.frames;
      run.processStart = processStart;
      status = window->Run(run);
    } else if (window) {
      std::cerr << "purrloft: scene " << scene << " did not load\n";
    }
  }
  // What the game flagged without flushing reaches the disk as the player leaves.
  store.Close(true);
  return status;
}

}  // namespace app
