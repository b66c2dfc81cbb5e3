#pragma once
// The second ad SDK, for the full-screen ads shown when the player opens or comes back to the
// game. Answers come later, on the main thread, never inside the call that asked.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct AppOpenAdEvents {
  std::function<void()> opened;
  std::function<void()> closed;
  std::function<void(const std::string& error)> failedToShow;
  // What the impression earned, in millionths of `currency`.
  std::function<void(std::int64_t valueMicros, const std::string& currency)> paid;
  std::function<void()> impression;
  std::function<void()> clicked;
};

// One loaded app-open ad; it can be shown once.
class AppOpenAd {
 public:
  virtual ~AppOpenAd() = default;
  virtual void SetEvents(AppOpenAdEvents events) = 0;
  virtual void Show() = 0;
};

enum class AppState { Foreground, Background };

class AppOpenSdk {
 public:
  using LoadAnswer = std::function<void(std::shared_ptr<AppOpenAd> ad, std::optional<std::string> error)>;

  virtual ~AppOpenSdk() = default;

  // The platform's own name, sent with revenue reports.
  virtual std::string AppOpenPlatformName() const = 0;
  virtual void Initialize(std::function<void()> complete) = 0;
  // On phones that ask for it, the game's frame stops while one of these ads is up.
  virtual void SetPauseWhileShowing(bool pause) = 0;
  virtual void Load(const std::string& adUnit, LoadAnswer answer) = 0;
  // The app-state notifier: told when the application comes to the foreground or leaves it.
  virtual void SetAppStateListener(std::function<void(AppState)> listener) = 0;
  // The platform's side of the notifier (the engine calls it when the focus changes).
  virtual void ApplicationFocusChanged(bool focused) = 0;
};

}  // namespace engine
