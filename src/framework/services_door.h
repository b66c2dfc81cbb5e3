#pragma once
// What the shared screens (the town's panels and the popups) ask of the ads and analytics
// managers, whose library sits beside theirs: the services fill this door in from the run-wide
// objects (ManagersDoor). Each request may be declined as the managers decline them; a screen
// without a door (a test of its own) skips them, as the game does without an ads manager.
#include <string_view>

#include "framework/callback.h"
#include "framework/singleton.h"

class ServicesDoor : public Singleton<ServicesDoor> {
 public:
  // `action` gets true at most once, after the reward; false when no video came; nothing at
  // all when the video was closed early or there is no network.
  virtual void ShowVideoReward(Callback<bool> action) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  // `completion` runs exactly once: when the advert closes, or at once when none shows.
  virtual void ShowInterstitial(bool waitTime, Callback<> completion, float delay) = 0;
  // An analytics event, upper-cased when sent.
  virtual void LogEvent(std::string_view name) = 0;
  // The grown-ups' part of the settings: the gate, then the consent answer and the ads choice.
  virtual void OpenGrownUps() = 0;
};
