/*
 * Passes each request straight to a manager's singleton, looked up again on every call, so the
 * door holds no pointer that could outlive a manager.
 */
#include "services/managers_door.h"

#include "platform/base/log.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/house_ads/ads_choice_panel.h"

void ManagersDoor::ShowVideoReward(Callback<bool> action) {
  // Without a manager the action is dropped uncalled, unlike an interstitial's completion.
  if (AdsManager* ads = AdsManager::Instance) ads->ShowVideoReward(std::move(action));
}

void ManagersDoor::ShowBanner() {
  if (AdsManager* ads = AdsManager::Instance) ads->ShowBanner();
}

void ManagersDoor::HideBanner() {
  if (AdsManager* ads = AdsManager::Instance) ads->HideBanner();
}

void ManagersDoor::ShowInterstitial(bool waitTime, Callback<> completion, float delay) {
  if (AdsManager* ads = AdsManager::Instance) {
    ads->ShowInterstitial(waitTime, std::move(completion), delay);
    // The completion has been moved into the manager by now; falling through would invoke the
    // moved-from callback.
    return;
  }
  Invoke(completion);
}

void ManagersDoor::LogEvent(std::string_view name) {
  if (AnalyticsManager* analytics = AnalyticsManager::Instance) analytics->LogEventWithString(name);
}

void ManagersDoor::OpenGrownUps() {
  if (AdsChoicePanel* panel = AdsChoicePanel::Instance) panel->OpenBehindGate();
  else engine::Log::Info("Settings: no grown-ups' screens in this run; press refused");
}
