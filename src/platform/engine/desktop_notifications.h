#pragma once
// Local notifications without a notification system: the schedule lives in the plain
// preference store (one JSON list under kKey), so it outlasts the run as a phone's would.
// A reminder whose moment passed while the game was closed is dropped when the game starts
// again (a phone would have shown it then). Sending a reminder with the title and moment of one
// left from an earlier run replaces it, so a schedule the game sends at every start does not
// pile up; within a run every send counts.
#include <vector>

#include "platform/engine/local_notifications.h"
#include "platform/store/pref_store.h"

namespace engine {

class DesktopNotifications final : public LocalNotificationService {
 public:
  static constexpr const char* kKey = "LocalNotifications";

  DesktopNotifications(PrefStore& store, const Clock& clock) : store_(store), clock_(clock) {}

  void Initialize() override;
  void Send(const std::string& title, const std::string& body, Ticks delay, const std::string& smallIcon,
            const std::string& largeIcon, const std::string& customData) override;
  std::vector<LocalNotification> Scheduled() override;
  std::vector<LocalNotification> TakeDue() override;

 private:
  struct Entry {
    LocalNotification n;
    bool fromEarlierRun = false;
  };
  void Load();
  void Save();

  PrefStore& store_;
  const Clock& clock_;
  std::vector<Entry> entries_;
  bool loaded_ = false;
};

}  // namespace engine
