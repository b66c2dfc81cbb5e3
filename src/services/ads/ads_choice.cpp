/*
 * Turns the advert choice into a stored word and back, so reordering the enum does not change what
 * a saved word means.
 */
#include "services/ads/ads_choice.h"

#include <string>

#include "platform/base/log.h"
#include "platform/engine/engine.h"

const char* AdsChoiceName(AdsChoice choice) {
  switch (choice) {
    case AdsChoice::Fewer: return "fewer";
    case AdsChoice::OnlyVideos: return "onlyVideos";
    case AdsChoice::AsDesigned: break;
  }
  return "asDesigned";
}

// Matches exactly, case included, against the names AdsChoiceName gives; a choice left out of this
// list would save but read back as unknown.
std::optional<AdsChoice> AdsChoiceNamed(std::string_view name) {
  for (AdsChoice c : {AdsChoice::AsDesigned, AdsChoice::Fewer, AdsChoice::OnlyVideos})
    if (name == AdsChoiceName(c)) return c;
  return std::nullopt;
}

AdsChoice SavedAdsChoice() {
  engine::PrefStore& store = engine::Engine::Current().plainStore();
  // A key never written returns here without the warning below, which is kept for a stored word
  // that matches no choice.
  if (!store.HasKey(kAdsChoiceKey)) return AdsChoice::AsDesigned;
  const std::string saved = store.GetString(kAdsChoiceKey, "");
  if (auto choice = AdsChoiceNamed(saved)) return *choice;
  engine::Log::Warning("Ads choice: unknown saved value \"" + saved.substr(0, 40) + "\"; ads as designed");
  return AdsChoice::AsDesigned;
}

void SaveAdsChoice(AdsChoice choice) {
  engine::PrefStore& store = engine::Engine::Current().plainStore();
  store.SetString(kAdsChoiceKey, AdsChoiceName(choice));
  if (!store.Save()) engine::Log::Warning("Ads choice: could not be saved; it holds for this run only");
}
