#include "services/services_components.h"

#include "services/analytics/analytics_manager.h"

void RegisterServicesComponents(engine::ComponentRegistry& registry) {
  registry.Register<AnalyticsManager>("AnalyticsManager");
}
