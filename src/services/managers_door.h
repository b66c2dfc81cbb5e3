#pragma once
// The shared screens' door to the ads and analytics managers and the grown-ups' screens: each
// request goes to the run-wide manager, and is skipped when that manager is missing (an
// interstitial's completion then runs at once).
#include "framework/services_door.h"

class ManagersDoor : public ServicesDoor {
 public:
  void ShowVideoReward(Callback<bool> action) override;
  void ShowBanner() override;
  void HideBanner() override;
  void ShowInterstitial(bool waitTime, Callback<> completion, float delay) override;
  void LogEvent(std::string_view name) override;
  void OpenGrownUps() override;
};
