/*
 * Turns the JSON reminder file into a NotificationData and picks a reminder's text by language.
 * LoadNotificationData walks the days in file order and passes each reminder to ReadInfo, which
 * checks the clock time through IntIn and copies the texts. A fault costs only the reminder or the
 * day it sits in, and its warning names the place by zero-based indexes.
 */
#include "framework/notifications/notification_data.h"

#include "platform/base/json.h"
#include "platform/base/log.h"

// Returns a reference into `contents`, or to the static empty string when there are no texts, so
// it is never a reference to a temporary. A language other than Vie reads entry 0.
const std::string& NotificationInfo::Content(Language language) const {
  static const std::string kNone;
  std::size_t i = language == Language::Vie ? 1 : 0;
  if (i < contents.size() && !contents[i].empty()) return contents[i];
  return contents.empty() ? kNone : contents[0];
}

namespace {

// Both bounds are inclusive, and `out` keeps its value on failure. The number is compared as long
// long before it is narrowed, so 4294967303 is refused instead of wrapping to 7.
bool IntIn(const engine::Json& j, const char* key, int low, int high, int& out) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number_integer()) return false;
  long long v = it->get<long long>();
  if (v < low || v > high) return false;
  out = int(v);
  return true;
}

bool ReadInfo(const engine::Json& j, NotificationInfo& info, const std::string& where) {
  if (!j.is_object()) {
    engine::Log::Warning("Notification data " + where + ": not a reminder; left out");
    return false;
  }
  if (!IntIn(j, "hour", 0, 23, info.hour) || !IntIn(j, "minute", 0, 59, info.minute)) {
    engine::Log::Warning("Notification data " + where + ": hour must be 0..23 and minute 0..59; left out");
    return false;
  }
  auto contents = j.find("contents");
  // A non-string entry becomes an empty text instead of being skipped, because the index selects
  // the language: [5, "B"] must not move "B" into the English place.
  if (contents != j.end() && contents->is_array())
    for (const engine::Json& c : *contents) info.contents.push_back(c.is_string() ? c.get<std::string>() : "");
  if (info.contents.empty() || info.contents[0].empty()) {
    engine::Log::Warning("Notification data " + where + ": no English text; left out");
    return false;
  }
  if (info.contents.size() < 2 || info.contents[1].empty())
    engine::Log::Warning("Notification data " + where + ": no Vietnamese text; the English one stands in");
  return true;
}

}  // namespace

NotificationData LoadNotificationData(const std::string& path) {
  NotificationData data;
  auto file = engine::LoadJsonFile(path);
  if (!file) return data;
  auto days = file->find("notifications");
  if (!file->is_object() || days == file->end() || !days->is_array()) {
    engine::Log::Warning("Notification data " + path + ": no \"notifications\" list; no reminders");
    return data;
  }
  for (std::size_t d = 0; d < days->size(); ++d) {
    Notification day;
    const engine::Json& entry = (*days)[d];
    auto info = entry.is_object() ? entry.find("info") : entry.end();
    if (entry.is_object() && info != entry.end() && info->is_array()) {
      for (std::size_t k = 0; k < info->size(); ++k) {
        NotificationInfo one;
        std::string where = "day " + std::to_string(d) + " reminder " + std::to_string(k);
        if (ReadInfo((*info)[k], one, where)) day.info.push_back(std::move(one));
      }
    } else {
      engine::Log::Warning("Notification data day " + std::to_string(d) + ": no \"info\" list; no reminders that day");
    }
    // An empty day still counts, so the days after it keep their places.
    data.notifications.push_back(std::move(day));
  }
  return data;
}
