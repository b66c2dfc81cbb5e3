#pragma once
// The one object through which the game reports events and reads remote settings. At its start
// it asks the analytics service whether it can run; only then are events sent, the defaults
// handed to the remote configuration and its values fetched, once per run. After a successful
// fetch the completion actions others registered run in order and the gameplay switch
// IsProgressState follows "AB_TEST_CONFIG_GAMEPLAY". It lives from the plugins scene on.
#include <string>
#include <string_view>
#include <vector>

#include "framework/callback.h"
#include "framework/singleton.h"
#include "platform/base/json.h"
#include "platform/services/analytics_service.h"
#include "platform/services/remote_config_service.h"

class AnalyticsManager : public Singleton<AnalyticsManager> {
 public:
  static constexpr const char* Key_Progress_State = "AB_TEST_CONFIG_GAMEPLAY";
  static constexpr int kProgressStateDefault = 1;

  void Awake() override;
  void Start() override { Initialize(); }

  // Sends a plain event named `eventName` upper-cased; dropped while the service is unavailable.
  void LogEventWithString(std::string_view eventName);
  // Sends an event with parameters under its name as given (the ad revenue report).
  void LogEventWithParameters(const std::string& eventName, const engine::Json& parameters);

  // Adds remote defaults (a JSON object of key: int, float or text) and an action to run after
  // the fetch has succeeded. Registered after that, the action runs at once; after a failed
  // fetch, or with the service unavailable, it never runs.
  void AddRemoteConfig(const engine::Json& defaults, Callback<> complete);

  // The remote value as text: fetched, else the default, else "".
  std::string GetString(const std::string& key) const;

  // The start-up chain, each step starting the next.
  void Initialize();
  void InitRemoteConfig();
  void FetchDataAsync();
  void FetchComplete(engine::FetchStatus fetchStatus);

  bool IsAvailable() const { return _dendencyStatus == engine::DependencyStatus::Available; }
  bool DependencyAnswered() const { return _dependencyAnswered; }
  engine::FetchStatus FetchState() const { return _fetchStatus; }
  const engine::Json& Defaults() const { return _defaults; }

 private:
  void OnDependencies(engine::DependencyStatus status);
  void EnableCollection();
  void ApplyProgressState();

  engine::Json _defaults = engine::Json::object();
  std::vector<Callback<>> _completes;
  engine::DependencyStatus _dendencyStatus = engine::DependencyStatus::UnavailableOther;
  bool _dependencyAnswered = false;
  bool _defaultsGiven = false;  // the service holds _defaults; later ones are passed on as they come
  engine::FetchStatus _fetchStatus = engine::FetchStatus::None;
};

// Upper-cases the ASCII letters of an event name; other bytes (UTF-8 in a data title) stay.
std::string UpperEventName(std::string_view name);
