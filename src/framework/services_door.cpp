/*
 * Forwards each request to the registered Instance; without one it is dropped, its callback
 * uncalled.
 */
#include "framework/services_door.h"

void ServicesDoor::VideoReward(Callback<bool> action) {
  if (ServicesDoor* door = Instance) door->ShowVideoReward(std::move(action));
}

void ServicesDoor::LogEvent(std::string_view eventName) {
  if (ServicesDoor* door = Instance) door->LogEventWithString(eventName);
}
