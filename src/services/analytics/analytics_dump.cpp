/*
 * Copies the analytics manager's start-up state and remote values into one JSON object, without
 * changing either.
 */
#include "services/analytics/analytics_dump.h"

#include "services/analytics/analytics_manager.h"

engine::Json DumpAnalytics() {
  const AnalyticsManager* manager = AnalyticsManager::Instance;
  if (!manager) return nullptr;
  engine::Json remote = engine::Json::object();
  // Walks the registered defaults, so a remote key without a default does not appear.
  for (auto& [key, value] : manager->Defaults().items()) remote[key] = manager->GetString(key);
  return {{"available", manager->IsAvailable()},
          {"answered", manager->DependencyAnswered()},
          {"fetch", engine::FetchStatusName(manager->FetchState())},
          {"remote", remote}};
}
