// The banner along the bottom edge, shown while a few screens are open.
#include "platform/engine/engine.h"
#include "services/ads/ads_choice.h"
#include "services/ads/ads_manager.h"

void AdsManager::LoadBanner() {
  // Nothing is asked of the SDK before consent has been settled.
  if (!_initialized) return;
  Sdk().LoadBanner(engine::BannerPosition::Bottom);
}

void AdsManager::ShowBanner() {
  // "Only videos" keeps the banner away, as the switch that turns ads off does.
  if (TestAdsOff() || SavedAdsChoice() == AdsChoice::OnlyVideos) {
    SetShown(bannerAds, false);
    HideBanner();
    return;
  }
  SetShown(bannerAds, true);
  ReloadBanner();
  if (_initialized) {
    Sdk().DisplayBanner();
    _bannerShown = true;
  }
  LogEvent("ADS_BANNER_TOTAL");
  if (!IsConnectionNetwork()) HideBanner();
}

void AdsManager::HideBanner() {
  SetShown(bannerAds, false);
  _bannerShown = false;
  if (_initialized) Sdk().HideBanner();
}

void AdsManager::ReloadBanner() {
  if (_bannerReload <= 2) return;
  _bannerReload = 0;
  LoadBanner();
}

void AdsManager::BannerOnAdLoadedEvent() { _bannerReload = 0; }

void AdsManager::BannerOnAdLoadFailedEvent(const std::string& error) {
  engine::Log::Info("Banner not loaded: " + error);
  _bannerReload += 1;
  if (_bannerReload <= 2) LoadBanner();
}
