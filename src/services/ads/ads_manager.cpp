/*
 * Sets up the ads object: it merges the run's settings, starts the SDKs and connects their events
 * to the manager's handlers. Awake applies the settings before Start prepares the app-open SDK and
 * registers the remote defaults. RefreshAds takes each consent answer; its first call goes through
 * InitLoadAds, which sets _initialized, the flag LoadInterstitial and IsAvailableVideo test before
 * they touch the mediation SDK. Events come back through callbacks wrapped in WhileAlive around a
 * Ref to the manager. The small helpers at the end give the other ads methods their network,
 * test-mode, logging and overlay checks.
 */
#include "services/ads/ads_manager.h"

#include "core/root_manager.h"
#include "framework/widgets/button_scale_animation.h"
#include "platform/engine/engine.h"
#include "platform/scene/fields.h"
#include "services/analytics/analytics_manager.h"

namespace {
engine::Engine& Eng() { return engine::Engine::Current(); }

// A text setting of the "ads" object, if it is one.
void ReadText(const engine::Json& ads, const char* key, std::string& into) {
  auto it = ads.find(key);
  if (it == ads.end()) return;
  // An empty text is refused like a wrong type: with "appKey" set to "", `into` keeps its value
  // and a warning is logged. A missing key has already returned silently.
  if (it->is_string() && !it->get<std::string>().empty()) into = it->get<std::string>();
  else engine::Log::Warning(std::string("Ads setting ") + key + " must be a non-empty text; keeping " + into);
}
}  // namespace

engine::MediationSdk& AdsManager::Sdk() { return Eng().mediation(); }

engine::WaitUntil OneFrameLater() {
  // The frame is taken when the function is called, not when the wait begins. Called in frame 120,
  // it ends the wait once the count reaches 121, so create the wait in the co_await itself.
  const int frame = engine::Time::frameCount();
  return engine::WaitUntil{[frame] { return engine::Time::frameCount() > frame; }};
}

void AdsManager::Fields(engine::FieldVisitor& v) {
  v.Field("appKeyAndroid", appKeyAndroid);
  v.Field("appKeyIos", appKeyIos);
  v.Field("appOpenAdUnit", appOpenAdUnit);
  v.Field("tagForUnderAgeOfConsent", tagForUnderAgeOfConsent);
  v.Field("loadingInter", loadingInter);
  v.Field("_loadingAds", _loadingAds);
  v.Field("btn_X_ads", btn_X_ads);
  v.Field("bannerAds", bannerAds);
}

void AdsManager::Awake() {
  // Run-wide: the timers, the pending requests and the SDK state outlive every scene.
  gameObject().world().MarkPersistent(gameObject());
  // Must come before InitLoadAds, which hands appKeyAndroid to the SDK once and does not run
  // again.
  LoadSettings();
  SetShown(loadingInter, false);
  SetShown(_loadingAds, false);
  SetShown(bannerAds, false);
}

void AdsManager::LoadSettings() {
  // The run's settings (settings file, command line) win over the template's values.
  const engine::Json& ads = Eng().settings().Setting("ads");
  if (ads.is_null()) return;
  if (!ads.is_object()) {
    engine::Log::Warning("Ads settings must be an object; using the template's values");
    return;
  }
  // The "appKey" setting replaces only appKeyAndroid, the key InitLoadAds passes on; appKeyIos
  // keeps its template value.
  ReadText(ads, "appKey", appKeyAndroid);
  ReadText(ads, "appOpenAdUnit", appOpenAdUnit);
  if (auto it = ads.find("tagForUnderAgeOfConsent"); it != ads.end()) {
    if (it->is_boolean()) tagForUnderAgeOfConsent = it->get<bool>();
    else engine::Log::Warning("Ads setting tagForUnderAgeOfConsent must be true or false; keeping it false");
  }
}

void AdsManager::Start() {
  InitAds();
  InitRemoteConfig();
}

void AdsManager::OnApplicationPause(bool paused) { Eng().mediation().SetPause(paused); }

void AdsManager::InitAds() {
  // The app-open SDK's events already arrive on the main thread (the engine's frame).
  Eng().appOpen().SetPauseWhileShowing(true);
}

void AdsManager::RefreshAds(bool isConsent) {
  // The SDKs start once per run; a renewed consent exchange only passes its answer on.
  if (!_initialized) InitLoadAds(isConsent);
  _consentRunning = false;
  _lastConsent = isConsent;
  // On the first call InitLoadAds has already passed this answer on; on later calls this is the
  // line that tells the mediation SDK of a changed one.
  Eng().mediation().SetConsent(isConsent);
  LoadInterstitial();
  InitializeAppOpenAds();
  // At a count of 3 or more the banner is asked for again and the count starts over; at 0 to 2 a
  // consent answer leaves the banner alone.
  if (_bannerReload > 2) {
    _bannerReload = 0;
    LoadBanner();
  }
}

void AdsManager::InitLoadAds(bool isConsent) {
  // Set before anything else, because LoadInterstitial, reached below through
  // InitializeInterstitialAds, returns at once while this is false.
  _initialized = true;
  engine::Ref<AdsManager> self(*this);
  // The app-state listener is attached only from the callback of Initialize, so OnAppStateChanged
  // gets no calls from it before then.
  Eng().appOpen().Initialize(engine::WhileAlive(self, [](AdsManager& m) {
    Eng().appOpen().SetAppStateListener(engine::WhileAlive(
        engine::Ref<AdsManager>(m), [](AdsManager& a, engine::AppState state) { a.OnAppStateChanged(state); }));
  }));
  countLoadIntertitical = 0;
  engine::MediationSdk& sdk = Eng().mediation();
  sdk.InitAdQuality(appKeyAndroid);
  sdk.SetClientSideCallbacks(true);
  sdk.SetMetaData("do_not_sell", "false");
  sdk.SetMetaData("cache_flag", "IMAGE");
  sdk.Init(appKeyAndroid);
  sdk.SetNetworkStateTracking(true);
  // The answer just given, from the first request on: never a moment of consent assumed.
  sdk.SetConsent(isConsent);
  sdk.SetImpressionDataHandler(
      engine::WhileAlive(self, [](AdsManager& m, const engine::ImpressionData& d) { m.ImpressionDataReadyEvent(d); }));
  // The button is optional: with an empty Ref nothing is subscribed and start-up goes on.
  if (ButtonScaleAnimation* button = btn_X_ads.Get())
    _closeButton = button->OnClick().Listen(engine::WhileAlive(self, [](AdsManager& m) { m.ButtonCloseLoadingAds(); }));
  InitializeInterstitialAds();
  BindSdkHandlers();
  LoadBanner();
  HideBanner();
}

void AdsManager::BindSdkHandlers() {
  engine::Ref<AdsManager> self(*this);
  // Turns a member function into a callback for the SDK. `self` and `method` are captured by
  // value, since the callbacks are called long after this function's locals are gone.
  auto on = [self](void (AdsManager::*method)()) {
    return engine::WhileAlive(self, [method](AdsManager& m) { (m.*method)(); });
  };
  auto onError = [self](void (AdsManager::*method)(const std::string&)) {
    return engine::WhileAlive(self, [method](AdsManager& m, const std::string& e) { (m.*method)(e); });
  };
  engine::RewardedEvents rewarded;
  rewarded.opened = on(&AdsManager::ReardedVideoOnAdOpenedEvent);
  rewarded.closed = on(&AdsManager::ReardedVideoOnAdClosedEvent);
  rewarded.available = on(&AdsManager::ReardedVideoOnAdAvailable);
  rewarded.unavailable = on(&AdsManager::ReardedVideoOnAdUnavailable);
  rewarded.showFailed = onError(&AdsManager::ReardedVideoOnAdShowFailedEvent);
  rewarded.rewarded = on(&AdsManager::ReardedVideoOnAdRewardedEvent);
  rewarded.clicked = on(&AdsManager::ReardedVideoOnAdClickedEvent);
  Eng().mediation().SetRewardedEvents(std::move(rewarded));
  engine::BannerEvents banner;
  banner.loaded = on(&AdsManager::BannerOnAdLoadedEvent);
  banner.loadFailed = onError(&AdsManager::BannerOnAdLoadFailedEvent);
  Eng().mediation().SetBannerEvents(std::move(banner));
}

void AdsManager::InitializeInterstitialAds() {
  LoadInterstitial();
  engine::Ref<AdsManager> self(*this);
  auto on = [self](void (AdsManager::*method)()) {
    return engine::WhileAlive(self, [method](AdsManager& m) { (m.*method)(); });
  };
  engine::InterstitialEvents events;
  events.ready = on(&AdsManager::InterstitialOnAdReadyEvent);
  events.loadFailed = engine::WhileAlive(self, [](AdsManager& m, const std::string& e) { m.InterstitialOnAdLoadFailed(e); });
  events.opened = on(&AdsManager::InterstitialOnAdOpenedEvent);
  events.clicked = on(&AdsManager::InterstitialOnAdClickedEvent);
  events.showSucceeded = on(&AdsManager::InterstitialOnAdShowSucceededEvent);
  events.showFailed =
      engine::WhileAlive(self, [](AdsManager& m, const std::string& e) { m.InterstitialOnAdShowFailedEvent(e); });
  events.closed = on(&AdsManager::InterstitialOnAdClosedEvent);
  Eng().mediation().SetInterstitialEvents(std::move(events));
}

bool AdsManager::IsConnectionNetwork() const { return Eng().network().IsReachable(); }

bool AdsManager::TestAdsOff() const { return RootManager::TestAd(); }

bool AdsManager::TestVideoReward() const { return RootManager::TestVideoReward(); }

void AdsManager::LogEvent(const char* name) const { AnalyticsManager::Current().LogEventWithString(name); }

// An empty Ref is skipped, so callers can switch overlays without checking that the template set
// them.
void AdsManager::SetShown(const engine::Ref<engine::Object>& object, bool shown) {
  if (engine::Object* o = object.Get()) o->SetActive(shown);
}

// Reads the object's own active flag, and an empty Ref counts as not shown. ButtonCloseLoadingAds
// relies on this to ignore a press while no wait overlay is up.
bool AdsManager::Shown(const engine::Ref<engine::Object>& object) const {
  const engine::Object* o = object.Get();
  return o && o->activeSelf();
}
