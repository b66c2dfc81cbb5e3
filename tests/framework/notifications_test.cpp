// Reminders: the daily schedule as the game hands it over, the leave reminder, the desktop
// service's schedule across runs, and the banner that shows a reminder falling due.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include "framework/framework_components.h"
#include "framework/language/language_manager.h"
#include "framework/saved_setting.h"
#include "framework/notifications/notification_manager.h"
#include "platform/engine/desktop_notifications.h"
#include "platform/engine/engine.h"
#include "platform/scene/ui/text.h"
#include "platform/store/memory_pref_store.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// Each day gets one reminder at the same time, with the English text first and the Vietnamese
// second. The numbered texts show which entry a scheduled reminder came from.
NotificationData Days(int count, int hour, int minute) {
  NotificationData data;
  for (int d = 0; d < count; ++d)
    data.notifications.push_back({{{hour, minute, {"Day " + std::to_string(d + 1), "Ngay " + std::to_string(d + 1)}}}});
  return data;
}

// A game on a fake clock and in-memory stores that can be quit and started again.
struct ReminderGame {
  // The clock and the stores are declared before the engine, which is given pointers to them, so
  // they outlive it. They also stay in place across Start, so the next run finds what the last one
  // saved.
  engine::FakeClock clock{engine::DateTime::ToTicks(2026, 3, 1, 10)};
  engine::MemoryPrefStore store, plain;
  std::unique_ptr<engine::Engine> eng;
  NotificationManager* manager = nullptr;

  ~ReminderGame() { eng.reset(); }

  // Starts with `language` saved (0 = not chosen).
  void Start(const NotificationData& data, int language = 1, bool withBanner = false) {
    // The old engine goes first; assigning over it directly would build the new one while the old
    // one was still alive on the same stores.
    eng.reset();
    eng = std::make_unique<engine::Engine>(engine::EngineSettings{}, engine::EngineServices{&clock, &store, &plain});
    // Stored before the manager is created, so the language is known by the time the schedule is
    // sent.
    saved_setting::SetInt("KEY_LANGUAGE", language);
    engine::Object* root = nullptr;
    if (withBanner) {
      RegisterFrameworkComponents(eng->registry());
      root = eng->world().Instantiate(*engine::LoadJsonFile(eng->settings().assetDir + "/prefabs/NotificationManager.json"));
      manager = root->GetComponent<NotificationManager>();
      // The prefab brings its own settings, so they are replaced between Instantiate and the first
      // frame. With the path cleared, the schedule is the data passed in.
      manager->notificationDataPath.clear();
      manager->notificationData = data;
    } else {
      manager = &eng->world().CreateObject("Notifications").AddComponent<NotificationManager>([&](NotificationManager& m) {
        m.notificationDataPath.clear();
        m.notificationData = data;
      });
    }
    // The manager gets one frame here, so callers can read the schedule as soon as Start returns.
    Frame();
  }
  void Frame() {
    // The clock moves before the step, so the frame sees the new time. Due times follow this
    // clock, not the step's length alone, so both advance together.
    clock.AdvanceSeconds(kFrame);
    eng->Step(kFrame);
  }
  void Seconds(double s) {
    // The 0.5 rounds to the nearest frame. As a float, 1/60 is slightly too large, so 59 s comes
    // to just under 3540 frames and plain truncation would run 3539.
    for (int i = 0; i < int(s / kFrame + 0.5); ++i) Frame();
  }
  std::vector<engine::LocalNotification> Scheduled() { return eng->notifications().Scheduled(); }
};

engine::Ticks At(int day, int hour, int minute) { return engine::DateTime::ToTicks(2026, 3, day, hour, minute); }

}  // namespace

TEST(Notifications, ThreeDaysAtHalfPastSevenFromATenOClockStart) {
  for (auto [language, word] : {std::pair{1, "Day"}, std::pair{2, "Ngay"}}) {
    ReminderGame run;
    run.Start(Days(3, 19, 30), language);
    auto s = run.Scheduled();
    ASSERT_EQ(s.size(), 3u);
    for (int d = 0; d < 3; ++d) {
      // Entry 0 belongs to tomorrow: a start on 1 March at 10:00 puts it at 19:30 on the 2nd,
      // although 19:30 today is still ahead.
      EXPECT_EQ(s[d].due, At(2 + d, 19, 30)) << engine::DateTime::Format(s[d].due);
      EXPECT_EQ(s[d].title, "Purrloft");
      EXPECT_EQ(s[d].body, std::string(word) + " " + std::to_string(d + 1));
      EXPECT_EQ(s[d].smallIcon, "icon_0");
      EXPECT_EQ(s[d].largeIcon, "icon_1");
    }
  }
}

TEST(Notifications, PushTimeCountsFromTodaysDateAndPastMomentsAreSkipped) {
  ReminderGame run;
  run.Start({});
  // Read from the clock rather than taken as 10:00, because the frame inside Start has already
  // moved it on by 1/60 s.
  const engine::Ticks now = run.clock.Now();
  EXPECT_EQ(run.manager->PushTime(1, 19, 30), At(2, 19, 30) - now);
  EXPECT_EQ(run.manager->PushTime(0, 9, 0), At(1, 9, 0) - now) << "negative once passed";
  run.manager->SetNotification(0, 9, 0, "Past", "gone");
  run.manager->SetNotification(0, 23, 59, "Tonight", "kept");
  auto s = run.Scheduled();
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].title, "Tonight");
}

TEST(Notifications, LeavingTwiceWithinAMinuteSendsTwoLeaveReminders) {
  ReminderGame run;
  run.Start({});
  const engine::Ticks left = run.clock.Now();
  run.eng->SetFocus(false);
  run.eng->SetFocus(true);
  // Coming back does not withdraw the first reminder. The second departure is 20 s later, so the
  // two fall due 60 s and 80 s after the first.
  run.clock.AdvanceSeconds(20);
  run.eng->SetFocus(false);
  auto s = run.Scheduled();
  ASSERT_EQ(s.size(), 2u);
  for (auto& n : s) {
    EXPECT_EQ(n.title, "Comeback With Us!");
    EXPECT_EQ(n.body, "New Challenge Is Waiting For You!");
  }
  EXPECT_EQ(s[1].due - s[0].due, 20 * engine::kTicksPerSecond);
  EXPECT_EQ(s[0].due, left + engine::kTicksPerMinute);
}

TEST(Notifications, TheLeaveReminderSpeaksTheLanguageActiveWhenThePlayerLeaves) {
  ReminderGame run;
  run.Start({}, 1);
  auto& language = run.eng->world().CreateObject("Language").AddComponent<LanguageManager>();
  run.Frame();
  run.eng->SetFocus(false);
  run.eng->SetFocus(true);
  run.clock.AdvanceSeconds(5);
  // The first reminder is already scheduled and keeps its English text; the switch affects the one
  // sent at the next departure.
  language.SetLanguage_Vietnamese();
  run.eng->SetFocus(false);
  auto s = run.Scheduled();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].title, "Comeback With Us!");
  EXPECT_EQ(s[0].body, "New Challenge Is Waiting For You!");
  EXPECT_EQ(s[1].title, "Quay lại chơi nhé!");
  EXPECT_EQ(s[1].body, "Thử thách mới đang chờ bạn!");
}

TEST(Notifications, ScheduleOutlastsTheRunWithoutPilingUpOrKeepingMissedOnes) {
  ReminderGame run;
  run.Start(Days(3, 19, 30));
  run.eng->SetFocus(false);
  // Three daily reminders plus the leave reminder from losing focus.
  ASSERT_EQ(run.Scheduled().size(), 4u);
  // The next start, an hour later: the leave reminder fell due while the game was closed.
  run.eng.reset();
  run.clock.AdvanceSeconds(3600);
  run.Start(Days(3, 19, 30));
  auto s = run.Scheduled();
  ASSERT_EQ(s.size(), 3u) << "the same day's schedule sent again replaces the one left from before";
  for (auto& n : s) EXPECT_EQ(n.title, "Purrloft");
  // The day after: day 1's reminder has passed, the rest is sent again one day further on.
  run.eng.reset();
  // At 9:00 on the 2nd, that day's 19:30 reminder is still ahead. The first start left the 2nd,
  // 3rd and 4th; this one sends the 3rd, 4th and 5th. The shared days are replaced, which makes
  // four.
  run.clock.Set(At(2, 9, 0));
  run.Start(Days(3, 19, 30));
  s = run.Scheduled();
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ(s.front().due, At(2, 19, 30)) << "kept from the first start";
  EXPECT_EQ(s.back().due, At(5, 19, 30));
}

TEST(Notifications, ADamagedScheduleStartsEmpty) {
  // In turn: text that does not parse, an object where a list is expected, an entry without body
  // and due time, and a due time with a letter after its digits.
  for (const char* stored : {"not json", "{\"a\":1}", "[{\"title\":\"x\"}]", "[{\"title\":\"x\",\"body\":\"y\",\"due\":\"12z\"}]"}) {
    engine::MemoryPrefStore plain;
    engine::FakeClock clock(At(1, 10, 0));
    engine::ScopedLog log;
    plain.SetString(engine::DesktopNotifications::kKey, stored);
    engine::DesktopNotifications service(plain, clock);
    service.Initialize();
    EXPECT_TRUE(service.Scheduled().empty()) << stored;
    // Damage must not block later use: a new reminder is accepted and is the sole entry.
    service.Send("T", "B", engine::kTicksPerMinute, "", "", "");
    EXPECT_EQ(service.Scheduled().size(), 1u) << stored;
    EXPECT_FALSE(log.log().Entries().empty()) << "the damage is named: " << stored;
  }
}

TEST(Notifications, AReminderFallingDueShowsOnTheBannerThenGoes) {
  ReminderGame run;
  run.Start({}, 1, true);
  engine::Object* banner = run.eng->world().Find("NotificationManager/Banner");
  ASSERT_TRUE(banner);
  EXPECT_FALSE(banner->activeInHierarchy());
  run.eng->SetFocus(false);
  // The leave reminder is due 60 s after focus is lost, so 59 s stops just short of it and the
  // next 1.2 s carry the clock past it.
  run.Seconds(59);
  EXPECT_FALSE(banner->activeInHierarchy()) << "not yet due";
  run.eng->Step(0);  // a frame at the same moment shows nothing more
  run.Seconds(1.2);
  ASSERT_TRUE(banner->activeInHierarchy());
  auto* title = run.eng->world().Find("NotificationManager/Banner/Title")->GetComponent<engine::Text>();
  auto* body = run.eng->world().Find("NotificationManager/Banner/Body")->GetComponent<engine::Text>();
  EXPECT_EQ(title->text, "Comeback With Us!");
  EXPECT_EQ(body->text, "New Challenge Is Waiting For You!");
  EXPECT_TRUE(run.Scheduled().empty()) << "shown once, then off the schedule";
  run.Seconds(NotificationManager::kShowSeconds + 0.1);
  EXPECT_FALSE(banner->activeInHierarchy());
}

TEST(Notifications, ScheduleFileDropsBadRemindersButKeepsTheirDaysInPlace) {
  engine::ScopedLog log;
  std::string path = ::testing::TempDir() + "/purrloft-notifications-test.json";
  {
    // The block closes the stream, so the text is written out before the file is loaded.
    std::ofstream f(path);
    f << R"({"notifications": [
      {"info": [{"hour": 24, "minute": 0, "contents": ["late", "muon"]}]},
      {"info": [{"hour": 8, "minute": 5, "contents": ["only english"]}]},
      {"info": [{"hour": 9, "minute": 60, "contents": ["x", "y"]}, {"hour": 9, "minute": 1, "contents": ["", "y"]}]},
      {"nothing": true}
    ]})";
  }
  NotificationData data = LoadNotificationData(path);
  // Removed before the checks, because a failing ASSERT returns from the test at once.
  std::remove(path.c_str());
  // A day's position sets its date, so a day whose reminders are all dropped stays as an empty
  // entry; removing it would move the later days forward.
  ASSERT_EQ(data.notifications.size(), 4u);
  EXPECT_TRUE(data.notifications[0].info.empty());
  ASSERT_EQ(data.notifications[1].info.size(), 1u);
  EXPECT_EQ(data.notifications[1].info[0].Content(Language::Vie), "only english");
  EXPECT_TRUE(data.notifications[2].info.empty());
  // The file has five flaws: hour 24, a missing second text, minute 60, an empty text and a day
  // without "info".
  EXPECT_GE(log.log().Entries().size(), 5u);
}

TEST(Notifications, TheShippedScheduleHasBothLanguagesForEveryReminder) {
  engine::ScopedLog log;
  NotificationData data = LoadNotificationData(engine::DefaultAssetDir() + "/data/notifications.json");
  ASSERT_FALSE(data.notifications.empty());
  for (auto& day : data.notifications) {
    EXPECT_FALSE(day.info.empty());
    // A reminder with one text returns it for Vietnamese too, so equal texts would reveal a
    // missing translation.
    for (auto& info : day.info) EXPECT_NE(info.Content(Language::Eng), info.Content(Language::Vie));
  }
  // The message is evaluated when the check fails, so front() is not called on an empty log.
  EXPECT_TRUE(log.log().Entries().empty()) << log.log().Entries().front().message;
}
