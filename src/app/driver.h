#pragma once
// The headless driver: plays the real game from a script, with a fake wall clock that moves
// with the frames, fixed 1/60 s frames, silent audio and a seeded random source.
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "app/game.h"
#include "app/local_services.h"
#include "app/options.h"
#include "app/script.h"
#include "app/settings_file.h"
#include "app/store_session.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"

namespace engine {
class OffscreenRenderer;
class SilentAudioDevice;
}  // namespace engine

namespace app {

class Driver {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  Driver(Options options, std::ostream& out, std::ostream& err);
  ~Driver();

  // Runs every line of `in`; returns the exit status: 0 done, 1 an expectation failed,
  // 2 a bad line (nothing more is saved than the game itself saved).
  int Run(std::istream& in);
  // Runs one command. nullopt: go on; a value: stop with that status.
  std::optional<int> Execute(const Command& c);

  Game* game() { return game_.get(); }

 private:
  bool EnsureBooted(int line);
  void EndGame(bool save);
  void Frame();
  void Frames(int n);
  void Pointer(engine::InputSystem::EventType type, float x, float y);
  std::optional<int> Fail(int line, const std::string& message, int status = 2);
  std::optional<int> Expect(const Command& c);
  // Whether the comparison of an expect or an if holds on the dump now; `got` is what it found.
  bool Holds(const Command& c, std::string& got);
  std::optional<int> Click(const Command& c);
  std::optional<int> Store(const Command& c);
  std::optional<int> Ads(const Command& c);
  std::optional<int> Consent(const Command& c);
  std::optional<int> Gate(const Command& c);
  std::optional<int> Unexpected(int line, const std::string& message);
  void Tree();

  Options options_;
  GameSettings settings_;
  std::ostream& out_;
  std::ostream& err_;
  engine::FakeClock clock_;
  StoreSession store_;
  std::unique_ptr<engine::SilentAudioDevice> audio_;
  std::unique_ptr<LocalServices> services_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<engine::OffscreenRenderer> screenshots_;
  // A consent answer given before its form showed: the form gets it the frame it shows.
  std::optional<engine::ConsentAnswer> heldConsent_;
  // The reports of an input lock left held, as far as they have been written to `err_`.
  int stuckLocks_ = 0;
};

}  // namespace app
