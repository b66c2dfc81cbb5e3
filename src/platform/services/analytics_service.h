#pragma once
// The analytics service the game reports named events to. Answers come later, on the main
// thread (the engine's frame), never inside the call that asked.
#include <functional>
#include <string>

#include "platform/base/json.h"

namespace engine {

// Whether the service can run on this device; only Available lets events through.
enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
const char* DependencyStatusName(DependencyStatus status);

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  // Checks (and where it can, repairs) what the service needs; answers once.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) = 0;
  // Collection starts off; events logged while it is off are dropped.
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  // `parameters` is a JSON object (empty for a plain event); the name is sent as given.
  virtual void LogEvent(const std::string& name, const Json& parameters) = 0;

  // The events recorded lately, oldest first, as the records the service keeps
  // ({"time", "name", "params"}); empty for a service that keeps none.
  virtual Json RecentEvents() const { return Json::array(); }
};

}  // namespace engine
