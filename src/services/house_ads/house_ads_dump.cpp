/*
 * Turns the live state of the ad overlays into JSON, looking up each singleton's Instance afresh
 * on every call. DumpHouseAds hinges on the ad screens: without them it gives null even if another
 * panel is up. The gate and the saved ads choice have dumps of their own, each with its own
 * condition for null.
 */
#include "services/house_ads/house_ads_dump.h"

#include "platform/engine/engine.h"

#include "services/ads/ads_choice.h"
#include "services/house_ads/ads_choice_panel.h"
#include "services/house_ads/consent_form.h"
#include "services/house_ads/grown_up_gate.h"
#include "services/house_ads/house_ad_screens.h"

namespace {
engine::Json ScreenName(HouseAdScreens::Screen screen) {
  switch (screen) {
    case HouseAdScreens::Screen::Interstitial: return "interstitial";
    case HouseAdScreens::Screen::Rewarded: return "rewarded";
    case HouseAdScreens::Screen::AppOpen: return "appopen";
    case HouseAdScreens::Screen::None: break;
  }
  // None ends here as JSON null, so no name stands for "no screen".
  return nullptr;
}
}  // namespace

engine::Json DumpHouseAds() {
  const HouseAdScreens* screens = HouseAdScreens::Instance;
  if (!screens) return nullptr;
  const ConsentForm* form = ConsentForm::Instance;
  // Each pointer is tested before its call, so a missing form or panel reads as false.
  return {{"screen", ScreenName(screens->Shown())},
          {"closeShown", screens->CloseShown()},
          {"banner", screens->banner && screens->banner->activeSelf()},
          {"consentForm", form && form->Shown()},
          {"purposes", form && form->PurposesShown()},
          {"adsChoicePanel", AdsChoicePanel::Instance && AdsChoicePanel::Instance->Shown()}};
}

engine::Json DumpGate() {
  const GrownUpGate* gate = GrownUpGate::Instance;
  if (!gate || !gate->Shown()) return nullptr;
  engine::Json choices = engine::Json::array();
  for (int n : gate->Choices()) choices.push_back(n);
  return {{"question", gate->Question()},
          {"choices", choices},
          {"wrong", gate->WrongAnswers()},
          {"locked", gate->Locked()},
          {"lockLeft", gate->LockLeft()}};
}

engine::Json DumpAdsChoice() {
  // Tested before the saved choice is read, so without a current engine the answer is null.
  if (!engine::Engine::HasCurrent()) return nullptr;
  return AdsChoiceName(SavedAdsChoice());
}
