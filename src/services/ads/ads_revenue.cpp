// What each paid impression earned, reported to the attribution service and to analytics as
// "ad_impression" (straight to the service: the name is sent as it is).
#include "platform/engine/engine.h"
#include "services/ads/ads_manager.h"

void AdsManager::ImpressionDataReadyEvent(const engine::ImpressionData& impressionData) {
  // Only a missing revenue is skipped; one that is present and 0 is still reported to both
  // services.
  if (!impressionData.revenue) return;
  engine::Engine& eng = engine::Engine::Current();
  const std::string platform = eng.mediation().MediationPlatformName();
  const double revenue = *impressionData.revenue;
  eng.attribution().TrackAdRevenue(
      {platform, revenue, "USD", impressionData.adNetwork, impressionData.adUnit, impressionData.placement});
  eng.analytics().LogEvent("ad_impression", {{"ad_platform", platform},
                                             {"ad_source", impressionData.adNetwork},
                                             {"ad_unit_name", impressionData.adUnit},
                                             {"ad_format", impressionData.instanceName},
                                             {"currency", "USD"},
                                             {"value", revenue}});
}

// The app-open counterpart of ImpressionDataReadyEvent, with less detail to report: the platform
// name doubles as the ad network, the unit is the configured appOpenAdUnit and the placement stays
// empty.
void AdsManager::AppOpenPaidEvent(std::int64_t valueMicros, const std::string& currency) {
  engine::Engine& eng = engine::Engine::Current();
  const std::string platform = eng.appOpen().AppOpenPlatformName();
  // The amount arrives in millionths of a currency unit, so 2500 becomes 0.0025; dividing as
  // double keeps the fraction that an integer division would cut to 0.
  const double value = static_cast<double>(valueMicros) / 1000000.0;
  eng.attribution().TrackAdRevenue({platform, value, currency, platform, appOpenAdUnit, ""});
  eng.analytics().LogEvent("ad_impression",
                           {{"ad_platform", platform}, {"ad_source", platform}, {"value", value}, {"currency", "USD"}});
}
