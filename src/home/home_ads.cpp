/*
 * Passes the home's advert requests on to the ads manager and the parent's choice to its panel,
 * keeping no state of its own.
 */
#include "home/home_ads.h"

#include "platform/base/log.h"

#include "services/ads/ads_manager.h"
#include "services/house_ads/ads_choice_panel.h"

namespace Home::Ads {

void ShowInterstitial(bool waitTime, Callback<> completion, float delay) {
  AdsManager::Current().ShowInterstitial(waitTime, std::move(completion), delay);
}

void ShowAppOpenIfAvailable() { AdsManager::Current().ShowAdIfAvailable(); }

void ShowBanner() { AdsManager::Current().ShowBanner(); }

void HideBanner() { AdsManager::Current().HideBanner(); }

void AtBreak() {
  // Looked up through Instance, so a break without an ads manager passes with no effect.
  if (AdsManager* ads = AdsManager::Instance) ads->AtBreak();
}

void OpenParentsAdsChoice() {
  if (AdsChoicePanel* panel = AdsChoicePanel::Instance) panel->OpenBehindGate();
  else engine::Log::Info("Home: no ads choice in this run; long press refused");
}

}  // namespace Home::Ads
