/*
 * Drives the ads manager by hand and shows its state as text. Start ties each button to one
 * request, and Update rewrites both columns from a new DumpAds, so the effect of a press shows
 * without any refresh call. The lab itself keeps only what the dump is not asked for: how many
 * interstitials were requested and ended, and how the last rewarded video came out.
 */
#include "services/house_ads/ads_lab.h"

#include <functional>

#include "framework/widgets/button_scale_animation.h"
#include "platform/engine/engine.h"
#include "platform/scene/fields.h"
#include "platform/scene/ui/text.h"
#include "services/ads/ads_dump.h"
#include "services/ads/ads_manager.h"
#include "services/house_ads/ads_choice_panel.h"

namespace {

// Strings are written bare and other values as JSON: the text waiting gives "last reward: waiting"
// without inner quotes, and a boolean gives "showing: true".
std::string Line(const char* name, const engine::Json& value) {
  return std::string(name) + ": " + (value.is_string() ? value.get<std::string>() : value.dump()) + "\n";
}

}  // namespace

void AdsLab::Fields(engine::FieldVisitor& v) {
  v.Field("timed", timed);
  v.Field("timedDelayed", timedDelayed);
  v.Field("untimed", untimed);
  v.Field("untimedDelayed", untimedDelayed);
  v.Field("rewarded", rewarded);
  v.Field("appOpen", appOpen);
  v.Field("bannerShow", bannerShow);
  v.Field("bannerHide", bannerHide);
  v.Field("resetConsent", resetConsent);
  v.Field("parentChoice", parentChoice);
  v.Field("fieldsLeft", fieldsLeft);
  v.Field("fieldsRight", fieldsRight);
}

void AdsLab::Start() {
  const engine::Ref<AdsLab> self(*this);
  auto bind = [&](engine::Ref<ButtonScaleAnimation>& button, std::function<void(AdsLab&)> press) {
    if (button) _clicks.push_back(button->OnClick().Listen(engine::WhileAlive(self, std::move(press))));
  };
  bind(timed, [](AdsLab& lab) { lab.ButtonInterstitial(true, 0); });
  bind(timedDelayed, [](AdsLab& lab) { lab.ButtonInterstitial(true, kDelay); });
  bind(untimed, [](AdsLab& lab) { lab.ButtonInterstitial(false, 0); });
  bind(untimedDelayed, [](AdsLab& lab) { lab.ButtonInterstitial(false, kDelay); });
  bind(rewarded, [](AdsLab& lab) { lab.ButtonRewarded(); });
  bind(appOpen, [](AdsLab& lab) { lab.ButtonAppOpen(); });
  bind(bannerShow, [](AdsLab& lab) { lab.ButtonBanner(true); });
  bind(bannerHide, [](AdsLab& lab) { lab.ButtonBanner(false); });
  bind(resetConsent, [](AdsLab& lab) { lab.ButtonResetConsent(); });
  bind(parentChoice, [](AdsLab& lab) { lab.ButtonParentChoice(); });
  // Fills the columns at once, so the template text of the scene is not left standing until the
  // first update.
  Update();
}

void AdsLab::ButtonInterstitial(bool waitTime, float delay) {
  // Counted before the call, so an interstitial that ends at once is never counted as ended ahead
  // of its own request. The right column shows the pair as ended/requested: "1/2" means that one
  // callback has not come yet.
  ++_interstitialRequests;
  AdsManager::Current().ShowInterstitial(
      waitTime, engine::WhileAlive(engine::Ref<AdsLab>(*this), [](AdsLab& lab) { ++lab._interstitialsEnded; }), delay);
}

void AdsLab::ButtonRewarded() {
  // Set before the request, because the callback may run inside the call and its result must not
  // be overwritten by "waiting".
  _lastReward = "waiting";
  // Holds a Ref and not a plain pointer: the result may come after the lab is gone, and is then
  // dropped.
  AdsManager::Current().ShowVideoReward([self = engine::Ref<AdsLab>(*this)](bool result) {
    if (AdsLab* lab = self.Get()) lab->_lastReward = result ? "true" : "false";
  });
}

void AdsLab::ButtonAppOpen() {
  AdsManager::Current().ShowAdIfAvailable();
}

void AdsLab::ButtonBanner(bool shown) {
  if (shown) AdsManager::Current().ShowBanner();
  else AdsManager::Current().HideBanner();
}

void AdsLab::ButtonParentChoice() {
  if (AdsChoicePanel* panel = AdsChoicePanel::Instance) panel->OpenBehindGate();
}

void AdsLab::ButtonResetConsent() {
  AdsManager::Current().ResetCmpRequest();
}

std::string AdsLab::LeftColumn() const {
  // Each column takes its own dump. The dump is const, so reading it with [] cannot add a missing
  // key: each name used here must be one that DumpAds writes.
  const engine::Json d = DumpAds();
  return Line("initialized", d["initialized"]) + Line("consent", d["consent"]) + Line("canShowAD", d["canShowAD"]) +
         Line("canShowResume", d["canShowResume"]) + Line("showing", d["showing"]) +
         Line("_timeCmp", AdsManager::Current()._timeCmp) + Line("banner", d["bannerVisible"]);
}

std::string AdsLab::RightColumn() const {
  const engine::Json d = DumpAds();
  return Line("interstitials", d["interstitials"]) + Line("rewarded", d["rewarded"]) +
         Line("rewards true", d["rewards"]["true"]) + Line("rewards false", d["rewards"]["false"]) +
         Line("last reward", _lastReward) +
         Line("requests ended", std::to_string(_interstitialsEnded) + "/" + std::to_string(_interstitialRequests));
}

void AdsLab::Update() {
  if (auto* left = fieldsLeft.Get()) left->text = LeftColumn();
  if (auto* right = fieldsRight.Get()) right->text = RightColumn();
}
