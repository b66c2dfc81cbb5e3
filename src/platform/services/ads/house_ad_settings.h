#pragma once
// How the house-ad service answers, so every answer an outside ad network can give is played
// on this machine: fill or no fill, a run of load failures, failed shows, the order of the
// reward and the close, an unreachable network and how long a rewarded video takes to load.
namespace engine {

enum class RewardOrder { BeforeClose, AfterClose };

struct HouseAdSettings {
  bool fill = true;
  int loadFailures = 0;  // the next N loads of each format fail, then they fill
  bool showFails = false;
  RewardOrder rewardOrder = RewardOrder::BeforeClose;
  bool networkReachable = true;
  float rewardedReadyDelay = 1.0f;      // real seconds from a rewarded load to the video being ready
  float interstitialCloseDelay = 3.0f;  // before the card's close button shows
  float rewardedClipSeconds = 5.0f;
};

// The settings with every unusable value (negative, not a number) replaced by its default,
// after a warning naming it.
HouseAdSettings CheckedHouseAdSettings(HouseAdSettings settings);

const char* RewardOrderName(RewardOrder order);

}  // namespace engine
