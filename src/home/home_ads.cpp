/*
 * Passes the home's advert requests on to the ads manager, looking its instance up afresh on each
 * call.
 */
#include "home/home_ads.h"

#include "services/ads/ads_manager.h"

namespace Home::Ads {

bool Exists() { return AdsManager::Instance != nullptr; }

void ShowInterstitial(bool waitTime, Callback<> completion, float delay) {
  if (AdsManager* ads = AdsManager::Instance) {
    ads->ShowInterstitial(waitTime, std::move(completion), delay);
    // The completion has been moved into the manager's call, so this return keeps it from being
    // invoked again below.
    return;
  }
  Invoke(completion);
}

void ShowAppOpenIfAvailable() {
  if (AdsManager* ads = AdsManager::Instance) ads->ShowAdIfAvailable();
}

void ShowBanner() {
  if (AdsManager* ads = AdsManager::Instance) ads->ShowBanner();
}

void HideBanner() {
  if (AdsManager* ads = AdsManager::Instance) ads->HideBanner();
}

}  // namespace Home::Ads
