#pragma once
// Reminds the player to come back: at its first frame it hands the device the daily reminders
// of the schedule (each start anew, in the language active then), and when the game loses
// focus it sends the leave reminder a minute ahead, in the language active at that moment.
// Where the device has no notification system (the desktop), reminders that fall due while
// the game runs come back from the service and are shown one after another on the banner.
#include <deque>
#include <string>

#include "framework/notifications/notification_data.h"
#include "platform/base/clock.h"
#include "platform/engine/local_notifications.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace engine {
class Text;
}

class NotificationManager : public engine::Component {
 public:
  // String-table keys, looked up in the language active when a reminder is sent.
  static constexpr const char* kTitleKey = "reminder.title";
  static constexpr const char* kLeaveTitleKey = "reminder.leave.title";
  static constexpr const char* kLeaveBodyKey = "reminder.leave.body";
  static constexpr const char* kSmallIcon = "icon_0";
  static constexpr const char* kLargeIcon = "icon_1";
  static constexpr engine::Ticks kLeaveDelay = engine::kTicksPerMinute;
  // How long the banner shows one reminder, and how long it takes to slide in or out.
  static constexpr float kShowSeconds = 6;
  static constexpr float kSlideSeconds = 0.35f;

  // The schedule file under the asset folder; empty keeps the data already in the field below
  // (tests fill it).
  std::string notificationDataPath = "data/notifications.json";
  NotificationData notificationData;
  // The banner: its root (hidden while nothing is due) and its two lines.
  engine::Ref<engine::Object> banner;
  engine::Ref<engine::Text> bannerTitle;
  engine::Ref<engine::Text> bannerBody;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focus) override;

  void SetNotification(int day, int hour, int minute, const std::string& title, const std::string& body);
  // From now to `hour`:`minute`:00 of the day `day` days after today (negative once it passed).
  engine::Ticks PushTime(int day, int hour, int minute) const;

 private:
  void ScheduleDays();
  void ShowNext();
  void PlaceBanner(float shownFraction);

  std::deque<engine::LocalNotification> _waiting;
  engine::LocalNotification _shown;
  float _shownFor = 0;
  float _bannerY = 0;
};
