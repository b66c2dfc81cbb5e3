#include "home/home_ads.h"

#include "services/ads/ads_manager.h"

namespace Home::Ads {

void ShowInterstitial(bool waitTime, Callback<> completion, float delay) {
  AdsManager::Current().ShowInterstitial(waitTime, std::move(completion), delay);
}

void ShowAppOpenIfAvailable() { AdsManager::Current().ShowAdIfAvailable(); }

void ShowBanner() { AdsManager::Current().ShowBanner(); }

void HideBanner() { AdsManager::Current().HideBanner(); }

}  // namespace Home::Ads
