#pragma once
// The home's requests to the run-wide ads manager, in one place. A request the manager declines
// (consent not given, no advert ready, a scene opened on its own) runs its completion at once.
#include "framework/callback.h"

namespace Home::Ads {

// Runs `completion` exactly once: when the advert closes, or at once when none is shown.
void ShowInterstitial(bool waitTime, Callback<> completion, float delay);
void ShowAppOpenIfAvailable();
void ShowBanner();
void HideBanner();
// A break between screens, where a consent question that came due may be asked.
void AtBreak();
// The parent's ads choice, behind the grown-ups' gate.
void OpenParentsAdsChoice();

}  // namespace Home::Ads
