#include "platform/engine/engine.h"

#include <cassert>
#include <cstdlib>

#include "platform/audio/silent_audio_device.h"
#include "platform/engine/desktop_notifications.h"
#include "platform/engine/platform_components.h"
#include "platform/scene/component.h"
#include "platform/services/ads/house_ad_service.h"
#include "platform/services/ads/local_attribution.h"
#include "platform/services/ads/local_consent_service.h"
#include "platform/services/local_analytics.h"
#include "platform/services/local_remote_config.h"
#include "platform/store/memory_pref_store.h"

// The order of a frame is the table in src/platform/scene/lifecycle.cpp; Step runs it.

namespace engine {

namespace {
Engine* g_current = nullptr;
}

// Returns a reference in both cases: to the stored value, or to one shared null Json when the key
// is absent or the settings are not an object. Callers can therefore test the result without a
// separate lookup.
const Json& EngineSettings::Setting(std::string_view key) const {
  static const Json kNone;
  if (!game.is_object()) return kNone;
  auto it = game.find(key);
  return it == game.end() ? kNone : *it;
}

// A non-empty environment variable wins over the path compiled in through the macro of the same
// name; an empty one counts as unset.
std::string DefaultAssetDir() {
  if (const char* env = std::getenv("PURR_ASSET_DIR"); env && *env) return env;
  return PURR_ASSET_DIR;
}

Engine::Engine(EngineSettings settings, EngineServices services) : settings_(std::move(settings)), random_(settings_.seed) {
  assert(settings_.fixedDeltaTime > 0 && "fixed step must be positive");
  assert(settings_.maxDeltaTime > 0 && "frame clamp must be positive");
  if (settings_.assetDir.empty()) settings_.assetDir = DefaultAssetDir();
  log_.SetEcho(settings_.logEcho);
  time_.fixedDeltaTime = settings_.fixedDeltaTime;

  // Made current before any service is built, so that whatever logs during the rest of
  // construction writes to this engine's log.
  previous_ = g_current;
  g_current = this;
  previousLog_ = Log::Exchange(&log_);
  Random::SetCurrent(&random_);
  TweenManager::SetCurrent(&tweens_);
  RoutineScheduler::SetCurrent(&routines_);

  // Own instances are made only for the gaps. The plain pointers used from here on may refer to
  // either kind, and services passed in are not owned, so they must outlive the engine.
  if (!services.clock) ownClock_ = std::make_unique<RealClock>();
  if (!services.obscuredStore) ownObscured_ = std::make_unique<MemoryPrefStore>();
  if (!services.plainStore) ownPlain_ = std::make_unique<MemoryPrefStore>();
  if (!services.audio) ownAudio_ = std::make_unique<SilentAudioDevice>();
  if (!services.vibration) ownVibration_ = std::make_unique<DesktopVibration>();
  clock_ = services.clock ? services.clock : ownClock_.get();
  obscured_ = services.obscuredStore ? services.obscuredStore : ownObscured_.get();
  plain_ = services.plainStore ? services.plainStore : ownPlain_.get();
  audio_ = services.audio ? services.audio : ownAudio_.get();
  // Needs clock_ already chosen, just as the notifications below need both plain_ and clock_.
  if (!services.analytics) ownAnalytics_ = std::make_unique<LocalAnalytics>(*clock_, LocalAnalyticsSettings{});
  if (!services.remoteConfig) ownRemoteConfig_ = std::make_unique<LocalRemoteConfig>(LocalRemoteConfigSettings{});
  analytics_ = services.analytics ? services.analytics : ownAnalytics_.get();
  remoteConfig_ = services.remoteConfig ? services.remoteConfig : ownRemoteConfig_.get();
  if (!services.notifications) ownNotifications_ = std::make_unique<DesktopNotifications>(*plain_, *clock_);
  notifications_ = services.notifications ? services.notifications : ownNotifications_.get();
  vibration_ = services.vibration ? services.vibration : ownVibration_.get();
  saveTransfer_ = services.saveTransfer;
  InitAdServices(services);

  RegisterPlatformComponents(registry_);
  // The order follows the dependencies: clips use the audio device, physics uses the world, and
  // input uses both world and physics.
  clips_ = std::make_unique<ClipLibrary>(*audio_, settings_.assetDir);
  world_ = std::make_unique<World>(registry_, settings_.assetDir);
  world_->SetClips(clips_.get());
  physics_ = std::make_unique<Physics2D>(*world_);
  input_ = std::make_unique<InputSystem>(*world_, *physics_, camera_);
  assets_ = std::make_unique<AssetLoader>(settings_.assetDir);
  localization_ = std::make_unique<Localization>(settings_.assetDir, settings_.systemLanguage);

  // Nothing may keep running on, or pointing at, what is about to be freed.
  world_->onObjectDestroyed = [this](Object& o) {
    tweens_.KillTarget(&o);
    input_->Forget(o);
  };
  world_->onComponentDestroyed = [this](Component& c) {
    tweens_.KillTarget(&c);
    routines_.StopOwner(&c);
    physics_->Forget(c);
  };
  // Deactivation stops only the component's routines; its tweens are killed when it is destroyed.
  world_->onComponentDeactivated = [this](Component& c) { routines_.StopOwner(&c); };
}

Engine::~Engine() {
  // The world goes first so that OnDestroy hooks still find every service alive.
  world_.reset();
  routines_.StopAll();
  tweens_.KillAll(false);
  // Correct only when engines are destroyed in the reverse order of their creation, since each
  // puts back the one it found.
  g_current = previous_;
  // The log has its own saved pointer because a ScopedLog may have been current with no engine
  // behind it.
  Log::SetCurrent(previousLog_);
  Random::SetCurrent(previous_ ? &previous_->random_ : nullptr);
  TweenManager::SetCurrent(previous_ ? &previous_->tweens_ : nullptr);
  RoutineScheduler::SetCurrent(previous_ ? &previous_->routines_ : nullptr);
}

Engine& Engine::Current() {
  assert(g_current && "no engine is running");
  return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::Step(float dt) {
  for (const FrameStepInfo& step : FrameOrder()) RunStep(step.step, dt);
  // Counted after all steps, so code running within a frame sees the number of frames completed
  // before it.
  ++time_.frameCount;
}

void Engine::RunStep(FrameStep step, float dt) {
  switch (step) {
    case FrameStep::Time:
      if (!(dt > 0)) dt = 0;  // a negative or NaN frame time moves nothing
      // Total unscaled time also grows by the clamped value, so it falls behind the wall clock
      // after a stall. With a clamp of 0.1 and a time scale of 0.5, a dt of 0.5 gives an unscaled
      // delta of 0.1 and a scaled one of 0.05.
      if (dt > settings_.maxDeltaTime) dt = settings_.maxDeltaTime;
      time_.unscaledDeltaTime = dt;
      time_.deltaTime = dt * time_.timeScale;
      time_.time += time_.deltaTime;
      time_.unscaledTime += dt;
      world_->SetFrameDelta(time_.deltaTime);
      return;
    case FrameStep::Input: return input_->Dispatch();
    case FrameStep::FixedSteps: return RunFixedSteps();
    case FrameStep::Start: return world_->RunPhase(Phase::Start);
    case FrameStep::Update: return world_->RunPhase(Phase::Update);
    case FrameStep::Tweens: return tweens_.Update(time_.deltaTime, time_.unscaledDeltaTime);
    case FrameStep::Routines: return routines_.Tick(time_.deltaTime, time_.unscaledDeltaTime);
    case FrameStep::Assets: return assets_->Update();
    case FrameStep::LateUpdate: return world_->RunPhase(Phase::LateUpdate);
    // Audio advances by unscaled time, so a time scale of 0 does not hold it still.
    case FrameStep::Audio: return audio_->Advance(time_.unscaledDeltaTime);
    case FrameStep::Draw:
      if (onDraw) onDraw();
      return;
    case FrameStep::EndOfFrame: return routines_.EndOfFrame();
    case FrameStep::Destruction: return world_->FlushDestroyed();
  }
}

// Turns variable frame time into whole fixed steps and carries the remainder over. With a step of
// 0.02, a delta of 0.05 runs two steps and leaves 0.01 for the next frame.
void Engine::RunFixedSteps() {
  fixedAccumulator_ += time_.deltaTime;
  // At most a few steps per frame so a long stall cannot snowball.
  for (int i = 0; fixedAccumulator_ >= time_.fixedDeltaTime && i < 8; ++i) {
    fixedAccumulator_ -= time_.fixedDeltaTime;
    world_->RunPhase(Phase::FixedUpdate);
    physics_->Step();
  }
  // More than a full step left means the cap of 8 was hit, so the backlog is thrown away. With a
  // step of 0.02, a delta of 0.3 runs 8 steps and drops the remaining 0.14.
  if (fixedAccumulator_ > time_.fixedDeltaTime) fixedAccumulator_ = 0;
}

void Engine::InitAdServices(const EngineServices& services) {
  // One house service fills whichever of the three roles are missing, so it is created if even one
  // is.
  if (!services.mediation || !services.appOpen || !services.network) ownAds_ = std::make_unique<HouseAdService>();
  mediation_ = services.mediation ? services.mediation : ownAds_.get();
  appOpen_ = services.appOpen ? services.appOpen : ownAds_.get();
  network_ = services.network ? services.network : ownAds_.get();
  if (!services.consent) {
    // Quiet: nobody is there to answer the form, so it takes the child-safe answer.
    LocalConsentSettings quiet;
    quiet.unattendedAnswer = ConsentAnswer{ConsentChoice::NonPersonalised, {}};
    ownConsent_ = std::make_unique<LocalConsentService>(*plain_, quiet);
    // Asked lazily, because localization_ is built after this runs in the constructor; until then
    // the answer is English.
    ownConsent_->SetLanguageSource([this] { return localization_ ? localization_->CurrentLanguage() : std::string("English"); });
  }
  consent_ = services.consent ? services.consent : ownConsent_.get();
  if (!services.attribution) ownAttribution_ = std::make_unique<LocalAttribution>(*clock_, std::string());
  attribution_ = services.attribution ? services.attribution : ownAttribution_.get();
}

// Null when mediation is some other implementation. The cast looks at the service in use, so a
// HouseAdService passed in by the caller is found too.
HouseAdService* Engine::houseAds() { return dynamic_cast<HouseAdService*>(mediation_); }

LocalConsentService* Engine::localConsent() { return dynamic_cast<LocalConsentService*>(consent_); }

void Engine::SetFocus(bool focused) {
  // Components hear of the change before the app-open ad service does.
  world_->RunPhase(Phase::Focus, focused);
  appOpen_->ApplicationFocusChanged(focused);
}

float Time::deltaTime() { return Engine::Current().time().deltaTime; }
float Time::unscaledDeltaTime() { return Engine::Current().time().unscaledDeltaTime; }
float Time::timeScale() { return Engine::Current().time().timeScale; }
// Negative scales become 0. The new scale shows in deltaTime from the next time step, as the
// current frame's delta is already computed.
void Time::SetTimeScale(float scale) { Engine::Current().time().timeScale = scale < 0 ? 0 : scale; }
double Time::time() { return Engine::Current().time().time; }
double Time::unscaledTime() { return Engine::Current().time().unscaledTime; }
float Time::fixedDeltaTime() { return Engine::Current().time().fixedDeltaTime; }
int Time::frameCount() { return Engine::Current().time().frameCount; }
int Time::targetFrameRate() { return Engine::Current().time().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { Engine::Current().time().targetFrameRate = fps; }

}  // namespace engine
