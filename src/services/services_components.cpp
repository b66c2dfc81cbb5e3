/*
 * Binds nine component types to string names in the registry the caller passes in. Each name
 * matches its class but is a separate literal, so renaming a class leaves the registered name as
 * it was.
 */
#include "services/services_components.h"

#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/house_ads/ads_choice_panel.h"
#include "services/house_ads/ads_lab.h"
#include "services/house_ads/consent_form.h"
#include "services/house_ads/grown_up_gate.h"
#include "services/house_ads/house_ad_screens.h"
#include "services/house_ads/spinner.h"
#include "services/managers_door.h"

void RegisterServicesComponents(engine::ComponentRegistry& registry) {
  registry.Register<AdsManager>("AdsManager");
  registry.Register<AnalyticsManager>("AnalyticsManager");
  registry.Register<HouseAdScreens>("HouseAdScreens");
  registry.Register<ConsentForm>("ConsentForm");
  registry.Register<GrownUpGate>("GrownUpGate");
  registry.Register<AdsChoicePanel>("AdsChoicePanel");
  registry.Register<Spinner>("Spinner");
  registry.Register<AdsLab>("AdsLab");
  // Registered as the concrete class, whose overrides answer calls made through ServicesDoor.
  registry.Register<ManagersDoor>("ManagersDoor");
}
