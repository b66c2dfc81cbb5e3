/*
 * Ties two manager types to the string names the component registry knows them by.
 */
#include "services/services_components.h"

#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"

void RegisterServicesComponents(engine::ComponentRegistry& registry) {
  registry.Register<AdsManager>("AdsManager");
  registry.Register<AnalyticsManager>("AnalyticsManager");
}
