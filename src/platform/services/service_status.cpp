/*
 * Gives the service enums their printable names and remote values their text form; the returns
 * after the switches cover numbers outside the enums.
 */
#include "platform/services/analytics_service.h"
#include "platform/services/remote_config_service.h"

namespace engine {

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "available";
    case DependencyStatus::UnavailableDisabled: return "disabled";
    case DependencyStatus::UnavailableMissing: return "missing";
    case DependencyStatus::UnavailableOther: return "unavailable";
  }
  return "unavailable";
}

const char* FetchStatusName(FetchStatus status) {
  switch (status) {
    case FetchStatus::None: return "none";
    case FetchStatus::Pending: return "pending";
    case FetchStatus::Success: return "success";
    case FetchStatus::Failure: return "failure";
  }
  return "none";
}

std::string RemoteValueText(const Json& value) {
  // Strings are taken out directly because dump() would put quotes around them. Null, arrays and
  // objects match none of the tests and read as "".
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  if (value.is_number()) return value.dump();
  return {};
}

}  // namespace engine
