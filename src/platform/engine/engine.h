#pragma once
// The engine: owns the scene graph and every per-run service, and runs one frame at a time.
// One engine is current while it exists; game code reaches the frame time, the log, random
// numbers, tweens and routines through it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/base/clock.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/engine/asset_loader.h"
#include "platform/engine/local_notifications.h"
#include "platform/engine/localization.h"
#include "platform/engine/time.h"
#include "platform/engine/vibration.h"
#include "platform/routine/routine_scheduler.h"
#include "platform/scene/audio/clip_library.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/input/camera.h"
#include "platform/scene/input/input_system.h"
#include "platform/scene/physics/physics2d.h"
#include "platform/scene/world.h"
#include "platform/services/ads/app_open_sdk.h"
#include "platform/services/ads/attribution_service.h"
#include "platform/services/ads/consent_sdk.h"
#include "platform/services/ads/mediation_sdk.h"
#include "platform/services/ads/network_reachability.h"
#include "platform/services/analytics_service.h"
#include "platform/services/remote_config_service.h"
#include "platform/store/pref_store.h"
#include "platform/tween/tween_manager.h"

namespace engine {

class AudioDevice;
class SaveTransfer;
class HouseAdService;
class LocalConsentService;

struct EngineSettings {
  std::string assetDir;  // empty: $PURR_ASSET_DIR, else the build's asset folder
  std::uint64_t seed = 0x5EED;
  float fixedDeltaTime = 0.02f;
  float maxDeltaTime = 0.25f;  // a longer frame (a stall, a debugger) counts as this long
  std::string appId = PURR_APP_ID;
  std::string version = PURR_VERSION;
  std::string systemLanguage = "English";
  bool logEcho = false;
  // What the settings file and the command line set for the game, as one JSON object; each part
  // of the game reads its own key (the developer switches under "switches").
  Json game = Json::object();

  // The value under `key` of `game`; null when it is not there.
  const Json& Setting(std::string_view key) const;
};

// What the engine reaches outside itself. Null members are replaced by quiet defaults
// (real clock, in-memory stores, silent audio, analytics kept in memory, remote configuration
// with no values, reminders kept in the plain store, the desktop's vibration that only logs,
// house ads with their default settings, consent kept in the plain store, ad revenue in memory).
struct EngineServices {
  Clock* clock = nullptr;
  PrefStore* obscuredStore = nullptr;
  PrefStore* plainStore = nullptr;
  AudioDevice* audio = nullptr;
  AnalyticsService* analytics = nullptr;        // default: kept in memory
  RemoteConfigService* remoteConfig = nullptr;  // default: a source with no values
  LocalNotificationService* notifications = nullptr;  // default: kept in the plain store
  Vibration* vibration = nullptr;
  MediationSdk* mediation = nullptr;        // default: house ads
  AppOpenSdk* appOpen = nullptr;            // default: the same house ads
  NetworkReachability* network = nullptr;   // default: the same house ads (reachable)
  ConsentSdk* consent = nullptr;            // default: our form, answers in the plain store
  AttributionService* attribution = nullptr;  // default: kept in memory
  SaveTransfer* saveTransfer = nullptr;       // default: none (tests, the headless driver)
};

class Engine {
 public:
  Engine(EngineSettings settings = {}, EngineServices services = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  // Runs one frame that lasted `dt` real seconds, step by step in the order of FrameOrder()
  // (src/platform/scene/lifecycle.cpp).
  void Step(float dt);
  // Called in each frame after the late updates: the window backend draws here.
  std::function<void()> onDraw;
  // The application gained or lost focus.
  void SetFocus(bool focused);

  const EngineSettings& settings() const { return settings_; }
  FrameTime& time() { return time_; }
  Log& log() { return log_; }
  Random& random() { return random_; }
  Clock& clock() { return *clock_; }
  PrefStore& obscuredStore() { return *obscured_; }
  PrefStore& plainStore() { return *plain_; }
  AudioDevice& audio() { return *audio_; }
  AnalyticsService& analytics() { return *analytics_; }
  RemoteConfigService& remoteConfig() { return *remoteConfig_; }
  LocalNotificationService& notifications() { return *notifications_; }
  Vibration& vibration() { return *vibration_; }
  // The save's export and import for the grown-ups' settings; null when the run has none.
  SaveTransfer* saveTransfer() { return saveTransfer_; }
  MediationSdk& mediation() { return *mediation_; }
  AppOpenSdk& appOpen() { return *appOpen_; }
  NetworkReachability& network() { return *network_; }
  ConsentSdk& consent() { return *consent_; }
  AttributionService& attribution() { return *attribution_; }
  // The local services behind those, for what draws them and for driver commands; null when
  // another implementation was given.
  HouseAdService* houseAds();
  LocalConsentService* localConsent();
  ClipLibrary& clips() { return *clips_; }
  ComponentRegistry& registry() { return registry_; }
  World& world() { return *world_; }
  TweenManager& tweens() { return tweens_; }
  RoutineScheduler& routines() { return routines_; }
  Physics2D& physics() { return *physics_; }
  InputSystem& input() { return *input_; }
  Camera& camera() { return camera_; }
  AssetLoader& assets() { return *assets_; }
  Localization& localization() { return *localization_; }

 private:
  void RunStep(FrameStep step, float dt);
  void RunFixedSteps();
  void InitAdServices(const EngineServices& services);

  EngineSettings settings_;
  FrameTime time_;
  Log log_;
  Random random_;
  std::unique_ptr<Clock> ownClock_;
  std::unique_ptr<PrefStore> ownObscured_, ownPlain_;
  std::unique_ptr<AudioDevice> ownAudio_;
  std::unique_ptr<AnalyticsService> ownAnalytics_;
  std::unique_ptr<RemoteConfigService> ownRemoteConfig_;
  std::unique_ptr<LocalNotificationService> ownNotifications_;
  std::unique_ptr<Vibration> ownVibration_;
  std::unique_ptr<HouseAdService> ownAds_;
  std::unique_ptr<LocalConsentService> ownConsent_;
  std::unique_ptr<AttributionService> ownAttribution_;
  Clock* clock_;
  PrefStore* obscured_;
  PrefStore* plain_;
  AudioDevice* audio_;
  AnalyticsService* analytics_;
  RemoteConfigService* remoteConfig_;
  LocalNotificationService* notifications_;
  Vibration* vibration_;
  SaveTransfer* saveTransfer_;
  MediationSdk* mediation_;
  AppOpenSdk* appOpen_;
  NetworkReachability* network_;
  ConsentSdk* consent_;
  AttributionService* attribution_;
  ComponentRegistry registry_;
  TweenManager tweens_;
  RoutineScheduler routines_;
  Camera camera_;
  std::unique_ptr<ClipLibrary> clips_;
  std::unique_ptr<World> world_;
  std::unique_ptr<Physics2D> physics_;
  std::unique_ptr<InputSystem> input_;
  std::unique_ptr<AssetLoader> assets_;
  std::unique_ptr<Localization> localization_;
  double fixedAccumulator_ = 0;
  Engine* previous_ = nullptr;
  Log* previousLog_ = nullptr;
};

// The asset folder: $PURR_ASSET_DIR when set, else the folder the build was configured with.
std::string DefaultAssetDir();

}  // namespace engine
