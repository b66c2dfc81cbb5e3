/*
 * Builds a JSON snapshot of the ads manager by reading its flags and counters and re-evaluating
 * the stored consent strings, without changing any of them.
 */
#include "services/ads/ads_dump.h"

#include "services/ads/ads_manager.h"

namespace {
// What the stored consent strings allow.
const char* ConsentName(const AdsManager& m) {
  // Personalised ads need purposes 1, 3 and 4, plain ads only 1, so the stricter test comes first;
  // the other way round "granted" could never be returned.
  if (m.CanShowPersonalizedAds()) return "granted";
  if (m.CanShowAds()) return "limited";
  return m.ConsentStored() ? "denied" : "unknown";
}

// Several flags can be true together and the first match wins: a loading overlay above a banner
// gives "loading".
engine::Json Showing(const AdsManager& m) {
  if (m.isShowingIntertitial) return "interstitial";
  if (m.isShowingVideoReweard) return "rewarded";
  if (m.isShowingAd) return "appopen";
  if (m.LoadingShown()) return "loading";
  if (m.BannerShown()) return "banner";
  return nullptr;
}
}  // namespace

engine::Json DumpAds() {
  const AdsManager* m = AdsManager::Instance;
  if (!m) return nullptr;
  return {{"initialized", m->Initialized()},
          {"consent", ConsentName(*m)},
          {"canShowAD", m->isCanShowAD},
          {"canShowResume", m->isCanshowADReumseCheck},
          {"showing", Showing(*m)},
          {"interstitials", m->InterstitialsShown()},
          {"rewarded", m->RewardedShown()},
          {"rewards", {{"true", m->RewardsTrue()}, {"false", m->RewardsFalse()}}},
          {"bannerVisible", m->BannerShown()}};
}
