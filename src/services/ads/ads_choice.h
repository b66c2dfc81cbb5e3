#pragma once
// How many adverts a parent lets the game show, chosen behind the grown-ups' gate and kept in
// the device's plain store: as designed (the default), fewer, or only the videos the child asks
// for. A missing or unknown value reads as the default.
#include <optional>
#include <string_view>

enum class AdsChoice { AsDesigned, Fewer, OnlyVideos };

inline constexpr const char* kAdsChoiceKey = "purrloft.adsChoice";
// With "fewer", interstitials (untimed ones too) come at least this many seconds apart.
inline constexpr double kFewerInterstitialGap = 180;

const char* AdsChoiceName(AdsChoice choice);
std::optional<AdsChoice> AdsChoiceNamed(std::string_view name);
AdsChoice SavedAdsChoice();
void SaveAdsChoice(AdsChoice choice);
