/*
 * Makes test settings for house ads usable before they are played, and turns the reward order and
 * the ad places into fixed lowercase names.
 */
#include "platform/services/ads/house_ad_settings.h"

#include <cmath>
#include <string>

#include "platform/base/log.h"
#include "platform/services/ads/house_ad_presenter.h"

namespace engine {

namespace {
// The finite test is needed beside the sign test, since infinity would pass `value >= 0`. Zero is
// kept; -1 for the rewarded ready delay becomes 1.0.
void CheckSeconds(float& value, float fallback, const char* name) {
  if (std::isfinite(value) && value >= 0) return;
  Log::Warning(std::string("House ads: ") + name + " must be zero or more seconds; using " + std::to_string(fallback));
  value = fallback;
}
}  // namespace

// Works on its own copy, so the caller's settings stay as they were.
HouseAdSettings CheckedHouseAdSettings(HouseAdSettings settings) {
  const HouseAdSettings defaults;
  if (settings.loadFailures < 0) {
    Log::Warning("House ads: a negative count of load failures means none");
    settings.loadFailures = 0;
  }
  CheckSeconds(settings.rewardedReadyDelay, defaults.rewardedReadyDelay, "the rewarded ready delay");
  CheckSeconds(settings.interstitialCloseDelay, defaults.interstitialCloseDelay, "the interstitial close delay");
  CheckSeconds(settings.rewardedClipSeconds, defaults.rewardedClipSeconds, "the rewarded clip length");
  return settings;
}

const char* RewardOrderName(RewardOrder order) {
  return order == RewardOrder::AfterClose ? "after-close" : "before-close";
}

const char* HousePlaceName(HousePlace place) {
  switch (place) {
    case HousePlace::Dentist: return "dentist";
    case HousePlace::Jumping: return "jumping";
    case HousePlace::Wardrobe: return "wardrobe";
    case HousePlace::FoodShop: return "food-shop";
  }
  // Reached only by a value outside the enum, which then reads as the food shop.
  return "food-shop";
}

}  // namespace engine
