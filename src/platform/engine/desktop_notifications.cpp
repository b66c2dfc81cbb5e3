/*
 * Keeps a schedule of reminders in memory, ordered by due time, and writes the whole list back to
 * the store after each change. The public methods call Load first, which reads the store only
 * once, so they work in whatever order they are called. Initialize drops what came due between
 * runs, Send inserts in order, and TakeDue removes from the front. That order must hold, because
 * both Send and TakeDue rely on it.
 */
#include "platform/engine/desktop_notifications.h"

#include <algorithm>

#include "platform/base/json.h"
#include "platform/base/log.h"

namespace engine {

namespace {

Json ToJson(const LocalNotification& n) {
  // Ticks as text: a JSON reader elsewhere may not keep 64-bit integers exact.
  return Json{{"title", n.title},         {"body", n.body},           {"due", std::to_string(n.due)},
              {"smallIcon", n.smallIcon}, {"largeIcon", n.largeIcon}, {"data", n.customData}};
}

bool FromJson(const Json& j, LocalNotification& n) {
  if (!j.is_object()) return false;
  auto text = [&](const char* key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
  };
  std::string due;
  // Title, body and due time are required; the icons and data below are optional, so their results
  // are ignored.
  if (!text("title", n.title) || !text("body", n.body) || !text("due", due)) return false;
  text("smallIcon", n.smallIcon);
  text("largeIcon", n.largeIcon);
  text("data", n.customData);
  try {
    std::size_t used = 0;
    n.due = std::stoll(due, &used);
    // stoll stops at the first character it cannot use, so "12x" gives used = 2 against a size of
    // 3 and is refused. Text without digits, or a number too large, throws instead.
    return used == due.size();
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

void DesktopNotifications::Load() {
  if (loaded_) return;
  // Set before reading, so a damaged schedule is reported once and not on each call.
  loaded_ = true;
  std::string text = store_.GetString(kKey, "");
  if (text.empty()) return;
  auto list = ParseJson(text, "the notification schedule");
  if (!list || !list->is_array()) {
    Log::Warning("The notification schedule is damaged: it starts empty");
    return;
  }
  int bad = 0;
  for (const Json& j : *list) {
    Entry e;
    // The flag is not saved: whatever comes from the store is by definition from before this run.
    e.fromEarlierRun = true;
    if (FromJson(j, e.n)) entries_.push_back(std::move(e));
    else ++bad;
  }
  if (bad) Log::Warning("Dropped " + std::to_string(bad) + " damaged entries of the notification schedule");
  // Stable, so reminders due at the same moment keep their saved order.
  std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.n.due < b.n.due; });
}

void DesktopNotifications::Save() {
  Json list = Json::array();
  for (const Entry& e : entries_) list.push_back(ToJson(e.n));
  store_.SetString(kKey, list.dump());
  store_.Save();
}

void DesktopNotifications::Initialize() {
  Load();
  const Ticks now = clock_.Now();
  // Only loaded entries can count as missed; one sent in this run before Initialize stays, even if
  // already due. remove_if moves the kept entries forward in their order, and the tail is then
  // just counted and erased.
  auto missed = std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.fromEarlierRun && e.n.due <= now; });
  if (missed == entries_.end()) return;
  Log::Info("Dropped " + std::to_string(entries_.end() - missed) + " reminders that fell due while the game was closed");
  entries_.erase(missed, entries_.end());
  Save();
}

void DesktopNotifications::Send(const std::string& title, const std::string& body, Ticks delay,
                                const std::string& smallIcon, const std::string& largeIcon,
                                const std::string& customData) {
  Load();
  Entry e;
  // A negative delay counts as zero: at time 1000 a delay of -50 gives 1000, due at once.
  e.n = {title, body, clock_.Now() + std::max<Ticks>(delay, 0), smallIcon, largeIcon, customData};
  // Body, icons and data are not compared, so a resent reminder can bring new text.
  std::erase_if(entries_, [&](const Entry& old) {
    return old.fromEarlierRun && old.n.title == e.n.title && old.n.due == e.n.due;
  });
  // upper_bound lands after equal times: a new 20 goes between the last 20 and the 30 in 10, 20,
  // 20, 30, so ties keep the order of sending.
  auto at = std::upper_bound(entries_.begin(), entries_.end(), e.n.due,
                             [](Ticks due, const Entry& x) { return due < x.n.due; });
  entries_.insert(at, std::move(e));
  Save();
}

std::vector<LocalNotification> DesktopNotifications::Scheduled() {
  Load();
  std::vector<LocalNotification> out;
  for (const Entry& e : entries_) out.push_back(e.n);
  return out;
}

std::vector<LocalNotification> DesktopNotifications::TakeDue() {
  Load();
  const Ticks now = clock_.Now();
  std::vector<LocalNotification> due;
  // The list is sorted, so the first entry still in the future ends the loop.
  while (!entries_.empty() && entries_.front().n.due <= now) {
    due.push_back(std::move(entries_.front().n));
    entries_.erase(entries_.begin());
  }
  // Saved before the reminders are handed over, so the stored list no longer holds them; with
  // nothing due, the store is not written.
  if (!due.empty()) Save();
  return due;
}

}  // namespace engine
