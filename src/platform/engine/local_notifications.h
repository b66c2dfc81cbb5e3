#pragma once
// The device's local notifications as the game uses them: reminders handed over with a delay,
// which the system shows when their moment comes, also while the game is closed. On a desktop
// there is no such system, so DesktopNotifications keeps the schedule itself and hands the game
// whatever falls due while it runs, for the game to show in its own way.
#include <string>
#include <vector>

#include "platform/base/clock.h"

namespace engine {

struct LocalNotification {
  std::string title;
  std::string body;
  Ticks due = 0;  // local wall-clock moment
  std::string smallIcon;
  std::string largeIcon;
  std::string customData;
};

class LocalNotificationService {
 public:
  virtual ~LocalNotificationService() = default;

  virtual void Initialize() = 0;
  // Schedules a reminder `delay` from now (a delay below zero means now).
  virtual void Send(const std::string& title, const std::string& body, Ticks delay, const std::string& smallIcon,
                    const std::string& largeIcon, const std::string& customData) = 0;
  // What is waiting to be shown, soonest first.
  virtual std::vector<LocalNotification> Scheduled() = 0;
  // The reminders whose moment has come, taken off the schedule, soonest first. Where the
  // system shows them itself this is always empty.
  virtual std::vector<LocalNotification> TakeDue() = 0;
};

}  // namespace engine
