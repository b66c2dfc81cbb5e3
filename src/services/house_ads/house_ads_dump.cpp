/*
 * Reads the two singletons and changes nothing, so a dump can be taken at any moment.
 */
#include "services/house_ads/house_ads_dump.h"

#include "services/house_ads/consent_form.h"
#include "services/house_ads/house_ad_screens.h"

namespace {
engine::Json ScreenName(HouseAdScreens::Screen screen) {
  switch (screen) {
    case HouseAdScreens::Screen::Interstitial: return "interstitial";
    case HouseAdScreens::Screen::Rewarded: return "rewarded";
    case HouseAdScreens::Screen::AppOpen: return "appopen";
    case HouseAdScreens::Screen::None: break;
  }
  // Becomes a JSON null, which sets no ad apart from the named screens.
  return nullptr;
}
}  // namespace

engine::Json DumpHouseAds() {
  const HouseAdScreens* screens = HouseAdScreens::Instance;
  if (!screens) return nullptr;
  const ConsentForm* form = ConsentForm::Instance;
  // The form is optional here: without it both of its entries are false, while missing screens
  // make the whole dump null.
  return {{"screen", ScreenName(screens->Shown())},
          {"closeShown", screens->CloseShown()},
          {"banner", screens->banner && screens->banner->activeSelf()},
          {"consentForm", form && form->Shown()},
          {"purposes", form && form->PurposesShown()}};
}
