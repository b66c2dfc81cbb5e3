#pragma once
// The home's requests to the ads manager, in one place: a missing manager (a scene opened on
// its own, a build without ads) means the request is skipped and a completion runs at once.
#include "framework/callback.h"

namespace Home::Ads {

bool Exists();
// Runs `completion` exactly once: when the advert closes, or at once when none is shown.
void ShowInterstitial(bool waitTime, Callback<> completion, float delay);
void ShowAppOpenIfAvailable();
void ShowBanner();
void HideBanner();

}  // namespace Home::Ads
