/*
 * Passes each request to the matching function in the shared `_doors`, checking first that it is
 * set.
 */
#include "framework/service_requests.h"

#include <string>
#include <utility>

#include "platform/base/log.h"

// Replaces the whole set: a member left empty in `doors` closes that door.
ServiceRequests::Doors ServiceRequests::Open(Doors doors) { return std::exchange(_doors, std::move(doors)); }

void ServiceRequests::LogEventWithString(std::string_view eventName) {
  if (_doors.logEvent) _doors.logEvent(eventName);
}

void ServiceRequests::ShowVideoReward(Callback<bool> result) {
  if (_doors.showVideoReward) {
    _doors.showVideoReward(std::move(result));
    return;
  }
  engine::Log::Warning("No rewarded videos in this game: the request is not answered");
}
