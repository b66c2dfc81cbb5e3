#pragma once
// How the local ad and consent services answer in a run, so every answer an outside network
// can give is played on this machine. One set of names serves the command line
// (--ads NAME=VALUE), the settings file ("ads": {"NAME": VALUE}) and the driver (ads NAME VALUE):
//   fill on|off, load-fails N, show-fails on|off, reward before-close|after-close,
//   network on|off, ready-delay SECONDS, consent-fail none|update|form.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/json.h"
#include "platform/services/ads/house_ad_settings.h"
#include "platform/services/ads/local_consent_service.h"

namespace app {

enum class ConsentFail { None, Update, Form };

// What was given; an unset answer keeps the one below it (command line over file over default).
struct AdOptions {
  std::optional<bool> fill;
  std::optional<int> loadFailures;
  std::optional<bool> showFails;
  std::optional<engine::RewardOrder> rewardOrder;
  std::optional<bool> network;
  std::optional<float> readyDelay;
  std::optional<ConsentFail> consentFail;
};

inline constexpr int kMaxAdLoadFailures = 1000;
inline constexpr float kMaxAdReadyDelay = 3600;

// Sets one answer from its name and its value as written; false with a message when the name
// or the value is not one of the above.
bool SetAdOption(std::string_view name, std::string_view value, AdOptions& options, std::string& error);
// "NAME=VALUE" of the command line.
bool SetAdOption(std::string_view assignment, AdOptions& options, std::string& error);
// The settings file's "ads" object (true and false stand for on and off) with every entry that
// is not an answer above left out, with a warning in `warnings`. The ads manager's own settings
// in it ("appKey", "appOpenAdUnit", "tagForUnderAgeOfConsent") stay for the manager to read.
engine::Json CheckedAdSettings(const engine::Json& ads, const std::string& what, std::vector<std::string>& warnings);
// The answers of a checked "ads" object (or of none: null).
AdOptions AdOptionsFromSettings(const engine::Json& ads);

// `over`'s answers laid over `under`'s.
AdOptions Merge(const AdOptions& under, const AdOptions& over);
// The services' settings for these answers; what is unset keeps `base`.
engine::HouseAdSettings HouseAdSettingsFor(const AdOptions& options, engine::HouseAdSettings base = {});
engine::LocalConsentSettings ConsentSettingsFor(const AdOptions& options, engine::LocalConsentSettings base = {});

}  // namespace app
