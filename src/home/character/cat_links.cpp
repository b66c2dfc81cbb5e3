/*
 * Passes event names on to the analytics manager when there is one.
 */
#include "home/character/cat_links.h"

#include "services/analytics/analytics_manager.h"

namespace cat_links {

void LogEvent(std::string_view name) {
  if (AnalyticsManager::Instance) AnalyticsManager::Instance->LogEventWithString(name);
}

}  // namespace cat_links
