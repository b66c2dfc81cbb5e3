/*
 * Looks up named on/off switches in the engine settings and derives from two of them whether
 * logging is off.
 */
#include "core/developer_switches.h"

#include <algorithm>

#include "platform/engine/engine.h"

bool IsDeveloperSwitchName(std::string_view name) {
  return std::find(kDeveloperSwitchNames.begin(), kDeveloperSwitchNames.end(), name) != kDeveloperSwitchNames.end();
}

std::optional<bool> DeveloperSwitch(const engine::EngineSettings& settings, std::string_view name) {
  const engine::Json& switches = settings.Setting("switches");
  // No switches object, an absent name and a non-boolean value all give nullopt, which keeps "not
  // set" distinct from false.
  if (!switches.is_object()) return std::nullopt;
  auto it = switches.find(name);
  if (it == switches.end() || !it->is_boolean()) return std::nullopt;
  return it->get<bool>();
}

bool LogOffBySettings(const engine::EngineSettings& settings) {
  // With both switches true the log stays on.
  return DeveloperSwitch(settings, "isDisableLog").value_or(false) &&
         !DeveloperSwitch(settings, "isMarketing").value_or(false);
}
