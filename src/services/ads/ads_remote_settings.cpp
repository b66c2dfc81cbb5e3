// The ad settings that remote configuration may change, read once after the first successful
// fetch of the run.
#include <cerrno>
#include <cstdlib>
#include <optional>

#include "platform/engine/engine.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"

namespace {
constexpr const char* kTimeNormal = "AdSetting_time_normal";
constexpr const char* kResumeGame = "AdSetting_ResumeGame";
constexpr const char* kTimeResume = "Time_ResumeGame";
constexpr const char* kTimeConfig = "KEY_AdsTime_Config";
constexpr const char* kTimeConfigValue = "Key_AdsTime_Config_Value";
constexpr const char* kResetCmp = "CMP_RESET_GAME";

// A whole decimal number ("30", "-1", " 70"); nullopt for anything else.
std::optional<int> ParseWhole(const std::string& text) {
  // strtol sets errno on overflow but does not clear it on success, so an ERANGE left by an
  // earlier call would reject a good number.
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  while (end && (*end == ' ' || *end == '\t')) ++end;
  // The first test catches empty text and text without digits, the second a leftover such as the
  // "s" of "30s" or the ".5" of "1.5". The bounds keep the value within int where long is wider.
  if (end == text.c_str() || *end || errno == ERANGE || value < -1000000000L || value > 1000000000L)
    return std::nullopt;
  return static_cast<int>(value);
}

// Reads `key` into `into`; a value that is not a whole number keeps the current one.
template <class T>
void ReadWhole(const char* key, T& into) {
  // A key with neither a fetched value nor a default gives "", which does not parse, so `into`
  // stays as it is and a warning is logged.
  const std::string text = AnalyticsManager::Current().GetString(key);
  if (std::optional<int> number = ParseWhole(text)) {
    into = static_cast<T>(*number);
    return;
  }
  engine::Log::Warning(std::string("Remote ") + key + " is not a whole number: " + text.substr(0, 40) +
                       "; keeping " + std::to_string(into));
}
}  // namespace

void AdsManager::InitRemoteConfig() {
  // Two defaults repeat the current fields, so without a remote value they stay as they are. The
  // others are fixed: Timer_Resume, 10 in the class, becomes 30 after a fetch that brings no value
  // for it.
  engine::Json defaults = {{kTimeNormal, static_cast<int>(ADtimeNormal)},
                           {kResumeGame, 1},
                           {kTimeResume, 30},
                           {kTimeConfig, 0},
                           {kTimeConfigValue, 70},
                           {kResetCmp, Time_Reset_Cmp}};
  AnalyticsManager::Current().AddRemoteConfig(
      defaults, engine::WhileAlive(engine::Ref<AdsManager>(*this), [](AdsManager& m) { m.FetchComplete(); }));
}

void AdsManager::FetchComplete() {
  // Read ahead of StartCmp, so the consent step starts with the fetched value.
  ReadWhole(kResetCmp, Time_Reset_Cmp);
  StartCmp();
  ReadWhole(kTimeNormal, ADtimeNormal);
  ReadWhole(kResumeGame, AdSetting_Resume);
  ReadWhole(kTimeResume, Timer_Resume);
  int timeConfig = 0;
  ReadWhole(kTimeConfig, timeConfig);
  // Comes last because it overrides the time read above: with the switch at 1 and the default
  // value, an ADtimeNormal of 30 becomes 70.
  if (timeConfig == 1) ReadWhole(kTimeConfigValue, ADtimeNormal);
}
