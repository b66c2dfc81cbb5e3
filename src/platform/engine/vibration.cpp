/*
 * Answers each vibration request with a log line; the duration is not checked, so zero or less is
 * logged too.
 */
#include "platform/engine/vibration.h"

#include "platform/base/log.h"

namespace engine {

void DesktopVibration::Vibrate() { Log::Info("Vibrate (default time): this device has no vibrator"); }

void DesktopVibration::Vibrate(int milliseconds) {
  Log::Info("Vibrate " + std::to_string(milliseconds) + " ms: this device has no vibrator");
}

}  // namespace engine
