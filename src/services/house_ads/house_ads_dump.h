#pragma once
// What the house-ad screens show, for the driver's dump: the ad screen that is up (null,
// "interstitial", "rewarded" or "appopen"), whether its close button is up, the banner strip,
// whether the consent form (and its page of purposes) and the parent's ads choice are up; null
// without the screens.
#include "platform/base/json.h"

engine::Json DumpHouseAds();
// The grown-ups' gate while it is up (its question, the four numbers, the wrong answers in a
// row, the lock and the seconds left of it); null when it is not.
engine::Json DumpGate();
// The parent's saved ads choice: "asDesigned", "fewer" or "onlyVideos".
engine::Json DumpAdsChoice();
