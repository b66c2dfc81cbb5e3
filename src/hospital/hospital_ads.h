#pragma once
// The hospital's requests to the run-wide ads manager, in one place. A request the manager
// declines (consent not given, no advert ready, a scene opened on its own) runs an interstitial's
// completion at once and never reports a rewarded video as watched.
#include <string>

#include "framework/callback.h"

namespace Hospital::Ads {

// Runs `completion` exactly once: when the advert closes, or at once when none is shown.
void ShowInterstitial(Callback<> completion);
// `watched` hears true once the video has paid its reward (and false when none became ready).
void ShowVideoReward(Callback<bool> watched);
// Logs an analytics event when the analytics manager runs.
void LogEvent(const std::string& name);

}  // namespace Hospital::Ads
