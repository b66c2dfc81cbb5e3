#include "services/services_components.h"

#include "framework/service_requests.h"

#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/house_ads/ads_choice_panel.h"
#include "services/house_ads/ads_lab.h"
#include "services/house_ads/consent_form.h"
#include "services/house_ads/grown_up_gate.h"
#include "services/house_ads/house_ad_screens.h"
#include "services/house_ads/spinner.h"
#include "platform/base/log.h"

void RegisterServicesComponents(engine::ComponentRegistry& registry) {
  registry.Register<AdsManager>("AdsManager");
  registry.Register<AnalyticsManager>("AnalyticsManager");
  registry.Register<HouseAdScreens>("HouseAdScreens");
  registry.Register<ConsentForm>("ConsentForm");
  registry.Register<GrownUpGate>("GrownUpGate");
  registry.Register<AdsChoicePanel>("AdsChoicePanel");
  registry.Register<Spinner>("Spinner");
  registry.Register<AdsLab>("AdsLab");
  // The shared screens reach whichever managers exist at the moment they ask.
  ServiceRequests::Open({[](std::string_view eventName) {
                           if (AnalyticsManager* a = AnalyticsManager::Instance) a->LogEventWithString(eventName);
                         },
                         [](Callback<bool> result) {
                           if (AdsManager* ads = AdsManager::Instance) ads->ShowVideoReward(std::move(result));
                           else engine::Log::Warning("No ads manager: the rewarded video is not answered");
                         }});
}
