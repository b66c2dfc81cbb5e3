/*
 * Reads named ad answers written as text into AdOptions, and turns those into settings for the ad
 * and consent services. The table kShapes pairs each name with its reader, and both the command
 * line and the settings file go through the same SetAdOption, so they share limits and messages.
 * For a settings file, CheckedAdSettings drops bad entries with warnings and AdOptionsFromSettings
 * reads the rest without any. An unset optional means "not given" all the way through: Merge lets
 * the lower layer show, and the last step falls back to the base settings.
 */
#include "app/ad_options.h"

#include <charconv>
#include <cmath>

#include "app/excerpt.h"
#include "platform/base/std_compat.h"

namespace app {

namespace {

// Only the exact lower-case words count. As in the other readers, `out` is written only on
// success, so a refused value leaves an earlier answer alone.
bool OnOff(std::string_view value, std::optional<bool>& out) {
  if (value != "on" && value != "off") return false;
  out = value == "on";
  return true;
}

bool WholeNumber(std::string_view value, int max, std::optional<int>& out) {
  int n = 0;
  auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
  // The whole text must be the number: "12x" stops before the end, while an empty value, "+5" or a
  // number too large for an int is refused by from_chars.
  if (ec != std::errc() || p != value.data() + value.size() || n < 0 || n > max) return false;
  out = n;
  return true;
}

bool Seconds(std::string_view value, float max, std::optional<float>& out) {
  float f = 0;
  // The finite test is needed for NaN, which would pass both range comparisons.
  if (!engine::ParseFloat(std::string(value), f) || !std::isfinite(f) || f < 0 || f > max) return false;
  out = f;
  return true;
}

// Each answer: its name, what its value must be, and how the value is read.
struct AdOptionShape {
  const char* name;
  const char* expects;
  bool (*read)(std::string_view value, AdOptions& out);
};

// A new row is enough for an answer to be accepted and listed in the error text, in this order.
// Its field must also be added to Merge and to the function that fills the service settings.
const AdOptionShape kShapes[] = {
    {"fill", "on or off", [](std::string_view v, AdOptions& o) { return OnOff(v, o.fill); }},
    {"load-fails", "a whole number 0..1000",
     [](std::string_view v, AdOptions& o) { return WholeNumber(v, kMaxAdLoadFailures, o.loadFailures); }},
    {"show-fails", "on or off", [](std::string_view v, AdOptions& o) { return OnOff(v, o.showFails); }},
    {"reward", "before-close or after-close",
     [](std::string_view v, AdOptions& o) {
       if (v != "before-close" && v != "after-close") return false;
       o.rewardOrder = v == "after-close" ? engine::RewardOrder::AfterClose : engine::RewardOrder::BeforeClose;
       return true;
     }},
    {"network", "on or off", [](std::string_view v, AdOptions& o) { return OnOff(v, o.network); }},
    {"ready-delay", "seconds 0..3600",
     [](std::string_view v, AdOptions& o) { return Seconds(v, kMaxAdReadyDelay, o.readyDelay); }},
    {"consent-fail", "none, update or form",
     [](std::string_view v, AdOptions& o) {
       if (v != "none" && v != "update" && v != "form") return false;
       o.consentFail = v == "update" ? ConsentFail::Update : v == "form" ? ConsentFail::Form : ConsentFail::None;
       return true;
     }},
};

std::string Names() {
  std::string names;
  for (const AdOptionShape& s : kShapes) names += std::string(names.empty() ? "" : ", ") + s.name;
  return names;
}

// A settings-file value as the command line writes it.
std::optional<std::string> AsWritten(const engine::Json& value) {
  // Gives JSON values the form the readers expect: true becomes "on" and 5 becomes "5". Null,
  // arrays and objects have no written form.
  if (value.is_boolean()) return value.get<bool>() ? "on" : "off";
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer()) return std::to_string(value.get<long long>());
  if (value.is_number()) return value.dump();
  return std::nullopt;
}

// These names are not in kShapes, so without this test they would be warned about and dropped.
bool IsManagerSetting(std::string_view name) {
  return name == "appKey" || name == "appOpenAdUnit" || name == "tagForUnderAgeOfConsent";
}

template <class T>
void Over(std::optional<T>& under, const std::optional<T>& over) {
  if (over) under = over;
}

}  // namespace

bool SetAdOption(std::string_view name, std::string_view value, AdOptions& options, std::string& error) {
  for (const AdOptionShape& s : kShapes) {
    if (name != s.name) continue;
    if (s.read(value, options)) return true;
    error = std::string(s.name) + " takes " + s.expects + ", not " + Excerpt(std::string(value));
    return false;
  }
  error = "not an ad answer: " + Excerpt(std::string(name)) + " (one of " + Names() + ")";
  return false;
}

bool SetAdOption(std::string_view assignment, AdOptions& options, std::string& error) {
  // Splits at the first '=', so any later one belongs to the value. "fill=" passes an empty value,
  // which the reader then refuses.
  const std::size_t eq = assignment.find('=');
  if (eq == std::string_view::npos) {
    error = "not NAME=VALUE: " + Excerpt(std::string(assignment));
    return false;
  }
  return SetAdOption(assignment.substr(0, eq), assignment.substr(eq + 1), options, error);
}

engine::Json CheckedAdSettings(const engine::Json& ads, const std::string& what, std::vector<std::string>& warnings) {
  engine::Json kept = engine::Json::object();
  if (!ads.is_object()) {
    warnings.push_back("settings " + Excerpt(what) + ": \"ads\" is not an object: ignored");
    return kept;
  }
  for (auto& [name, value] : ads.items()) {
    // The ads manager's own settings; it reads and checks them itself.
    if (IsManagerSetting(name)) {
      kept[name] = value;
      continue;
    }
    // A scratch target: only the verdict counts here, and `kept` receives the original JSON value,
    // not its text form.
    AdOptions unused;
    // This message stands when the value has no written form; otherwise a refusal by SetAdOption
    // replaces it.
    std::string error = Excerpt(name) + " is not a value";
    const std::optional<std::string> written = AsWritten(value);
    if (written && SetAdOption(name, *written, unused, error)) kept[name] = value;
    else warnings.push_back("settings " + Excerpt(what) + ": ads: " + error + ": ignored");
  }
  return kept;
}

// Ignores refusals, so an entry that does not read leaves its answer unset. The warnings come from
// CheckedAdSettings, which should run first.
AdOptions AdOptionsFromSettings(const engine::Json& ads) {
  AdOptions out;
  if (!ads.is_object()) return out;
  std::string error;
  for (auto& [name, value] : ads.items())
    if (const std::optional<std::string> written = AsWritten(value); written && !IsManagerSetting(name))
      SetAdOption(name, *written, out, error);
  return out;
}

// Fields are laid over one by one; one left out here would keep the value from `under`, whatever
// `over` says.
AdOptions Merge(const AdOptions& under, const AdOptions& over) {
  AdOptions out = under;
  Over(out.fill, over.fill);
  Over(out.loadFailures, over.loadFailures);
  Over(out.showFails, over.showFails);
  Over(out.rewardOrder, over.rewardOrder);
  Over(out.network, over.network);
  Over(out.readyDelay, over.readyDelay);
  Over(out.consentFail, over.consentFail);
  return out;
}

// Covers everything but consentFail, which goes through ConsentSettingsFor.
engine::HouseAdSettings HouseAdSettingsFor(const AdOptions& options, engine::HouseAdSettings base) {
  base.fill = options.fill.value_or(base.fill);
  base.loadFailures = options.loadFailures.value_or(base.loadFailures);
  base.showFails = options.showFails.value_or(base.showFails);
  base.rewardOrder = options.rewardOrder.value_or(base.rewardOrder);
  base.networkReachable = options.network.value_or(base.networkReachable);
  base.rewardedReadyDelay = options.readyDelay.value_or(base.rewardedReadyDelay);
  return base;
}

engine::LocalConsentSettings ConsentSettingsFor(const AdOptions& options, engine::LocalConsentSettings base) {
  // Unset and None differ: unset keeps both flags of `base`, while a given None clears them both.
  if (!options.consentFail) return base;
  base.failInfoUpdate = *options.consentFail == ConsentFail::Update;
  base.failForm = *options.consentFail == ConsentFail::Form;
  return base;
}

}  // namespace app
