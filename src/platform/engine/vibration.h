#pragma once
// The device's vibrator. A phone build supplies its own; the desktop has none, so its service
// only writes what was asked for to the log at information level.
#include <string>

namespace engine {

class Vibration {
 public:
  virtual ~Vibration() = default;
  // Vibrates once for the platform's default time.
  virtual void Vibrate() = 0;
  // Vibrates once for `milliseconds` (> 0).
  virtual void Vibrate(int milliseconds) = 0;
};

class DesktopVibration final : public Vibration {
 public:
  void Vibrate() override;
  void Vibrate(int milliseconds) override;
};

}  // namespace engine
