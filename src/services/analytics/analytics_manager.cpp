/*
 * Runs a start-up chain in which each step waits for the one before: dependency check, collection
 * on, defaults handed over, fetch, activation, queued actions, gameplay switch. A refused
 * dependency or a failed fetch ends the chain at that point. Callers may join through
 * AddRemoteConfig at any stage: _defaultsGiven decides whether their defaults are also forwarded
 * to the service, and _fetchStatus whether their action is queued or run at once.
 */
#include "services/analytics/analytics_manager.h"

#include <cerrno>
#include <cstdlib>
#include <optional>

#include "core/game_manager.h"
#include "platform/engine/engine.h"
#include "platform/scene/ref.h"

namespace {
engine::AnalyticsService& Analytics() { return engine::Engine::Current().analytics(); }
engine::RemoteConfigService& RemoteConfig() { return engine::Engine::Current().remoteConfig(); }

// A decimal number ("0.5", "-1", "2 "); nullopt for anything else, so garbage changes nothing.
std::optional<double> ParseDecimal(const std::string& text) {
  if (text.empty()) return std::nullopt;
  // Cleared first because strtod leaves errno alone on success, and the ERANGE test below would
  // see an old error.
  errno = 0;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  while (end && (*end == ' ' || *end == '\t')) ++end;
  // The last test catches NaN, the one value unequal to itself, which strtod accepts as the text
  // "nan".
  if (end == text.c_str() || *end || errno == ERANGE || value != value) return std::nullopt;
  return value;
}
}  // namespace

// Compares byte ranges instead of calling toupper, so the result does not depend on the locale:
// "level_3" becomes "LEVEL_3".
std::string UpperEventName(std::string_view name) {
  std::string out(name);
  for (char& ch : out)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return out;
}

void AnalyticsManager::Awake() {
  // Run-wide: it keeps the service's answers and the registered actions across scene changes.
  gameObject().world().MarkPersistent(gameObject());
}

void AnalyticsManager::LogEventWithString(std::string_view eventName) {
  // The status starts as UnavailableOther, so events sent before the dependency answer are dropped
  // too, not held back for later.
  if (!IsAvailable()) return;
  Analytics().LogEvent(UpperEventName(eventName), engine::Json::object());
}

void AnalyticsManager::LogEventWithParameters(const std::string& eventName, const engine::Json& parameters) {
  if (!IsAvailable()) return;
  Analytics().LogEvent(eventName, parameters);
}

void AnalyticsManager::AddRemoteConfig(const engine::Json& defaults, Callback<> complete) {
  if (defaults.is_object())
    for (auto& [key, value] : defaults.items()) _defaults[key] = value;
  // Defaults that come after the service got its own still serve as defaults.
  if (_defaultsGiven && defaults.is_object()) RemoteConfig().SetDefaults(defaults);
  if (!complete) return;
  // The values are there already: an action registered late still gets them, once.
  if (_fetchStatus == engine::FetchStatus::Success) {
    complete();
    return;
  }
  // Kept in order of registration until FetchComplete empties the list.
  _completes.push_back(std::move(complete));
}

std::string AnalyticsManager::GetString(const std::string& key) const { return RemoteConfig().GetString(key); }

void AnalyticsManager::Initialize() {
  Analytics().CheckAndFixDependencies(engine::WhileAlive(
      engine::Ref<AnalyticsManager>(*this),
      [](AnalyticsManager& self, engine::DependencyStatus status) { self.OnDependencies(status); }));
}

void AnalyticsManager::OnDependencies(engine::DependencyStatus status) {
  _dependencyAnswered = true;
  // Stored before the test below, because IsAvailable reads this field.
  _dendencyStatus = status;
  if (!IsAvailable()) {
    engine::Log::Warning(std::string("Analytics not available (") + engine::DependencyStatusName(status) +
                         "): no events and no remote settings in this run");
    return;
  }
  EnableCollection();
  InitRemoteConfig();
}

void AnalyticsManager::EnableCollection() {
  Analytics().SetCollectionEnabled(true);
  Analytics().SetUserProperty("sign_up_method", "Google");
}

void AnalyticsManager::InitRemoteConfig() {
  // Written last into the collected defaults, so it replaces a default registered earlier under
  // the same key.
  _defaults[Key_Progress_State] = kProgressStateDefault;
  RemoteConfig().SetDefaults(_defaults);
  _defaultsGiven = true;
  FetchDataAsync();
}

void AnalyticsManager::FetchDataAsync() {
  // Set before the call: if the answer came from inside Fetch, setting it afterwards would
  // overwrite the result with Pending.
  _fetchStatus = engine::FetchStatus::Pending;
  RemoteConfig().Fetch(0, engine::WhileAlive(engine::Ref<AnalyticsManager>(*this),
                                             [](AnalyticsManager& self, engine::FetchStatus status) {
                                               self.FetchComplete(status);
                                             }));
}

void AnalyticsManager::FetchComplete(engine::FetchStatus fetchStatus) {
  _fetchStatus = fetchStatus;
  if (fetchStatus != engine::FetchStatus::Success) {
    engine::Log::Warning("Remote config not fetched: the game keeps its own settings in this run");
    return;
  }
  // The local service activates at once, so the actions below read the fetched values.
  RemoteConfig().ActivateFetched();
  // Taken out first: an action that registers another one has it run at once, not twice.
  std::vector<Callback<>> completes = std::move(_completes);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly before actions can
  // add to it.
  _completes.clear();
  for (auto& complete : completes) Invoke(complete);
  // Runs after the queued actions, so they still see the old value of the gameplay switch.
  ApplyProgressState();
}

void AnalyticsManager::ApplyProgressState() {
  const std::string text = RemoteConfig().GetString(Key_Progress_State);
  std::optional<double> number = ParseDecimal(text);
  if (!number) {
    engine::Log::Warning(std::string("Remote ") + Key_Progress_State + " is not a number: " + text.substr(0, 40) +
                         "; the gameplay switch stays as it is");
    return;
  }
  // Any positive number turns the switch on: the default 1 and "0.5" give true, "0" and "-1" give
  // false.
  GameManager::IsProgressState = *number > 0;
}
