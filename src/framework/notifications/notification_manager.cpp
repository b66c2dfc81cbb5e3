/*
 * Schedules reminders with the local notification service and shows those that fall due in a
 * banner inside the game. Start loads the schedule and sends every reminder that is not already
 * past; losing focus sends one more. Update moves due reminders into a waiting queue and shows
 * them one after another, sliding the banner in and out.
 */
#include "framework/notifications/notification_manager.h"

#include <algorithm>

#include "framework/language/current_language.h"
#include "platform/engine/engine.h"
#include "platform/scene/fields.h"
#include "platform/scene/ui/text.h"

namespace {
engine::LocalNotificationService& Service() { return engine::Engine::Current().notifications(); }
// Within a microsecond of now still counts as now.
constexpr engine::Ticks kLateTolerance = 9;
}  // namespace

void NotificationManager::Fields(engine::FieldVisitor& v) {
  v.Field("notificationData", notificationDataPath);
  v.Field("banner", banner);
  v.Field("bannerTitle", bannerTitle);
  v.Field("bannerBody", bannerBody);
}

void NotificationManager::Awake() {
  // Reminders are for the whole run, and the banner shows over every scene.
  gameObject().world().MarkPersistent(gameObject());
  if (banner) {
    // The resting height has to be read before PlaceBanner first moves the banner, as each slide
    // is measured from it.
    _bannerY = banner->transform().AnchoredPosition().y;
    banner->SetActive(false);
  }
}

void NotificationManager::Start() {
  Service().Initialize();
  if (!notificationDataPath.empty())
    notificationData = LoadNotificationData(engine::Engine::Current().settings().assetDir + "/" + notificationDataPath);
  ScheduleDays();
}

void NotificationManager::ScheduleDays() {
  const Language language = CurrentLanguage();
  const std::string title = Localized(kTitleKey, language);
  // Index 0 becomes day 1, which is tomorrow.
  for (std::size_t k = 0; k < notificationData.notifications.size(); ++k)
    for (const NotificationInfo& info : notificationData.notifications[k].info)
      SetNotification(int(k) + 1, info.hour, info.minute, title, info.Content(language));
}

// Gives a delay from now, not a point in time. At 20:00, a reminder for day 1 at 08:00 starts from
// 08:00 today, 12 hours ago, and adds 24 hours, which leaves a delay of 12 hours. The result is
// negative for a moment already past.
engine::Ticks NotificationManager::PushTime(int day, int hour, int minute) const {
  const engine::Ticks now = engine::Engine::Current().clock().Now();
  const engine::DateTime today = engine::DateTime::FromTicks(now);
  const engine::Ticks at = engine::DateTime::ToTicks(today.year, today.month, today.day, hour, minute, 0);
  return at + engine::Ticks(day) * engine::kTicksPerDay - now;
}

void NotificationManager::SetNotification(int day, int hour, int minute, const std::string& title,
                                          const std::string& body) {
  const engine::Ticks delay = PushTime(day, hour, minute);
  // A moment already past is skipped.
  if (delay < -kLateTolerance) return;
  Service().Send(title, body, delay, kSmallIcon, kLargeIcon, "");
}

void NotificationManager::OnApplicationFocus(bool focus) {
  // Only leaving sends the reminder; coming back to the game does nothing here.
  if (focus) return;
  const Language language = CurrentLanguage();
  Service().Send(Localized(kLeaveTitleKey, language), Localized(kLeaveBodyKey, language), kLeaveDelay, kSmallIcon,
                 kLargeIcon, "");
}

void NotificationManager::Update() {
  for (engine::LocalNotification& n : Service().TakeDue()) _waiting.push_back(std::move(n));
  // An empty title marks that no reminder is up, which is why _shown is reset when its time ends.
  if (_shown.title.empty()) {
    ShowNext();
    return;
  }
  // Real seconds: a paused game still lets the reminder go.
  _shownFor += engine::Engine::Current().time().unscaledDeltaTime;
  if (_shownFor >= kShowSeconds) {
    _shown = {};
    if (banner) banner->SetActive(false);
    ShowNext();
    return;
  }
  // Takes the smaller of the time passed and the time left, so one formula slides the banner in,
  // holds it in place once the clamp caps it at 1, and slides it out again.
  float in = std::min(_shownFor, kShowSeconds - _shownFor) / kSlideSeconds;
  PlaceBanner(std::clamp(in, 0.0f, 1.0f));
}

void NotificationManager::ShowNext() {
  if (_waiting.empty()) return;
  _shown = std::move(_waiting.front());
  _waiting.pop_front();
  _shownFor = 0;
  engine::Log::Info("Reminder shown: " + _shown.title);
  // Without a banner the reminder is still logged and still takes its full time before the next
  // one.
  if (!banner) return;
  if (bannerTitle) bannerTitle->text = _shown.title;
  if (bannerBody) bannerBody->text = _shown.body;
  PlaceBanner(0);
  banner->SetActive(true);
}

void NotificationManager::PlaceBanner(float shownFraction) {
  if (!banner) return;
  // Slides down from just above the top edge, easing out.
  const float t = 1 - (1 - shownFraction) * (1 - shownFraction);
  // The hidden position lies the banner's height plus 80 above the resting one. With rest at -20
  // and a height of 100 it is 160; a fraction of 0.5 eases to t = 0.75, which puts the banner at
  // 25.
  const float hidden = _bannerY + banner->transform().SizeDelta().y + 80;
  engine::Vec2 at = banner->transform().AnchoredPosition();
  at.y = hidden + (_bannerY - hidden) * t;
  banner->transform().SetAnchoredPosition(at);
}
