#include "services/door/managers_door.h"

#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"

void ManagersDoor::ShowVideoReward(Callback<bool> action) {
  // No ads manager is a video that never plays: the caller hears nothing.
  if (AdsManager* ads = AdsManager::Instance) ads->ShowVideoReward(std::move(action));
}

void ManagersDoor::LogEventWithString(std::string_view eventName) {
  if (AnalyticsManager* analytics = AnalyticsManager::Instance) analytics->LogEventWithString(eventName);
}
