#pragma once
// Analytics kept on this machine: every event becomes one JSON line in a local file
// ({"time": local wall-clock time, "name", "params"}) and stays in memory for the dump.
// Nothing is sent anywhere.
#include <deque>
#include <map>
#include <string>

#include "platform/base/clock.h"
#include "platform/services/analytics_service.h"

namespace engine {

struct LocalAnalyticsSettings {
  std::string eventsFile;          // appended to; empty keeps the events in memory only
  bool dependenciesFail = false;   // answer the dependency check as unavailable
};

class LocalAnalytics : public AnalyticsService {
 public:
  static constexpr std::size_t kRecentKept = 200;

  LocalAnalytics(Clock& clock, LocalAnalyticsSettings settings);

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) override;
  void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void LogEvent(const std::string& name, const Json& parameters) override;
  Json RecentEvents() const override;

  bool CollectionEnabled() const { return collecting_; }
  // "" when the property was never set.
  std::string UserProperty(const std::string& name) const;
  const std::string& EventsFile() const { return settings_.eventsFile; }

 private:
  void Append(const Json& record);

  Clock& clock_;
  LocalAnalyticsSettings settings_;
  bool collecting_ = false;
  bool fileFailed_ = false;  // warned once; the events go on in memory
  std::map<std::string, std::string> userProperties_;
  std::deque<Json> recent_;
};

}  // namespace engine
