/*
 * Passes the hospital's advert requests and analytics events on to the shared managers. With no
 * analytics manager an event is dropped; the advert calls make no such check.
 */
#include "hospital/hospital_ads.h"

#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"

namespace Hospital::Ads {

void ShowInterstitial(Callback<> completion) { AdsManager::Current().ShowInterstitial(true, std::move(completion), 0); }

void ShowVideoReward(Callback<bool> watched) { AdsManager::Current().ShowVideoReward(std::move(watched)); }

void LogEvent(const std::string& name) {
  if (AnalyticsManager* analytics = AnalyticsManager::Instance) analytics->LogEventWithString(name);
}

}  // namespace Hospital::Ads
