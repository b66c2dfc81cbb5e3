#include "home/home_ads.h"

// The ads manager joins the game from its own branch of work; until its header is there, every
// request takes the path of a missing manager.
#if __has_include("services/ads/ads_manager.h")
#include "services/ads/ads_manager.h"
#define PURR_HOME_HAS_ADS 1
#else
#define PURR_HOME_HAS_ADS 0
#endif

namespace Home::Ads {

#if PURR_HOME_HAS_ADS

bool Exists() { return AdsManager::Instance != nullptr; }

void ShowInterstitial(bool waitTime, Callback<> completion, float delay) {
  if (AdsManager* ads = AdsManager::Instance) {
    ads->ShowInterstitial(waitTime, std::move(completion), delay);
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

#else

bool Exists() { return false; }

void ShowInterstitial(bool, Callback<> completion, float) { Invoke(completion); }

void ShowAppOpenIfAvailable() {}

void ShowBanner() {}

void HideBanner() {}

#endif

}  // namespace Home::Ads
