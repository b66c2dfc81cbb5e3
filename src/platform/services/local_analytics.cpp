/*
 * Keeps analytics events locally in place of a remote service. While collection is on, LogEvent
 * builds one record, puts it in a bounded list and hands the same record to Append for the file.
 * User properties sit apart in a map and are not written into the events.
 */
#include "platform/services/local_analytics.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/base/log.h"
#include "platform/services/deliver_later.h"

namespace engine {

LocalAnalytics::LocalAnalytics(Clock& clock, LocalAnalyticsSettings settings)
    : clock_(clock), settings_(std::move(settings)) {}

void LocalAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) {
  // The status is fixed at the time of the call, and the delayed callback takes nothing from the
  // service itself.
  const DependencyStatus status =
      settings_.dependenciesFail ? DependencyStatus::UnavailableOther : DependencyStatus::Available;
  DeliverLater([answer = std::move(answer), status] {
    if (answer) answer(status);
  });
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  userProperties_[name] = value;
}

std::string LocalAnalytics::UserProperty(const std::string& name) const {
  auto it = userProperties_.find(name);
  return it == userProperties_.end() ? std::string() : it->second;
}

void LocalAnalytics::LogEvent(const std::string& name, const Json& parameters) {
  if (!collecting_) return;
  Json record = Json::object();
  record["time"] = DateTime::Format(clock_.Now());
  record["name"] = name;
  // Parameters that are not an object become {}, so readers of a record can count on its shape.
  record["params"] = parameters.is_object() ? parameters : Json::object();
  recent_.push_back(record);
  // The 201st event drops the oldest from memory.
  if (recent_.size() > kRecentKept) recent_.pop_front();
  Append(record);
}

Json LocalAnalytics::RecentEvents() const {
  Json list = Json::array();
  for (const Json& e : recent_) list.push_back(e);
  return list;
}

// Opens the file afresh for each event and flushes before testing the stream, so a failed open,
// write or flush ends in the same place. After one failure the file is not tried again by this
// object.
void LocalAnalytics::Append(const Json& record) {
  if (settings_.eventsFile.empty() || fileFailed_) return;
  std::ofstream out(settings_.eventsFile, std::ios::app | std::ios::binary);
  if (out) out << record.dump() << '\n';
  out.flush();
  if (out) return;
  // Said once: a full disk or a read-only folder must not fill the log, nor stop the game.
  fileFailed_ = true;
  Log::Warning("Analytics: cannot write events to " + settings_.eventsFile + " (" + std::strerror(errno) +
               "); events are kept for this run only");
}

}  // namespace engine
