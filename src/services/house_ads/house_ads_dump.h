#pragma once
// What the house-ad screens show, for the driver's dump: the ad screen that is up (null,
// "interstitial", "rewarded" or "appopen"), whether its close button is up, the banner strip,
// and whether the consent form (and its page of purposes) is up; null without the screens.
#include "platform/base/json.h"

engine::Json DumpHouseAds();
