#pragma once
// The reminder schedule, editor data (assets/data/notifications.json): entry 0 of
// `notifications` is tomorrow, entry 1 the day after, and so on; each day holds its reminders
// with a clock time and a text per language ([0] English, [1] Vietnamese).
#include <string>
#include <vector>

#include "framework/language/language.h"

struct NotificationInfo {
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  std::vector<std::string> contents;

  // The text in `language`; the English one when that language has none.
  const std::string& Content(Language language) const;
};

struct Notification {
  std::vector<NotificationInfo> info;
};

struct NotificationData {
  std::vector<Notification> notifications;
};

// Reads the schedule; a reminder with a bad time or no English text is left out with a
// warning, and a file that cannot be read gives an empty schedule.
NotificationData LoadNotificationData(const std::string& path);
