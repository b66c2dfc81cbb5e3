#pragma once
// The one object through which the game shows ads: interstitials under the timer rule, rewarded
// videos that pay rewards, the banner and app-open ads, over the ad SDKs the engine holds. It
// asks no SDK for anything before consent has been settled, reads its settings from remote
// configuration, reports the revenue of every impression, and lives from the plugins scene on.
// A request is something the manager may decline: an interstitial request always ends in its
// completion action, a rewarded request reports true only after the reward.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/callback.h"
#include "framework/event.h"
#include "framework/singleton.h"
#include "platform/routine/routine.h"
#include "platform/scene/ref.h"
#include "platform/services/ads/app_open_sdk.h"
#include "platform/services/ads/consent_sdk.h"
#include "platform/services/ads/mediation_sdk.h"
#include "platform/tween/tween_handle.h"

class ButtonScaleAnimation;

class AdsManager : public Singleton<AdsManager> {
 public:
  // --- editor fields ---
  std::string appKeyAndroid = "NO";  // the mediation's application key (the one used)
  std::string appKeyIos = "NO";
  std::string appOpenAdUnit = "NO";  // "NO": no app-open unit set
  bool tagForUnderAgeOfConsent = false;
  engine::Ref<engine::Object> loadingInter;
  engine::Ref<engine::Object> _loadingAds;
  engine::Ref<ButtonScaleAnimation> btn_X_ads;
  engine::Ref<engine::Object> bannerAds;

  // --- interstitials and timers ---
  float ADtimeNormal = 30;
  bool isCanShowAD = true;
  int AdSetting_Resume = 1;
  int Timer_Resume = 10;
  bool isCanshowADReumseCheck = true;
  int Time_Reset_Cmp = 600;
  int countLoadIntertitical = 0;
  bool isShowingIntertitial = false;
  Callback<> _interstitialClose;

  // --- rewarded video, banner, app-open ---
  Callback<bool> onComplete;
  bool watchVideoSucc = false;
  bool isShowingVideoReweard = false;
  int _bannerReload = 0;
  std::shared_ptr<engine::AppOpenAd> appOpenAdManager;
  bool isShowingAd = false;
  bool isResumeShowAD = false;
  int CountADLoadAOA = 0;

  // --- consent ---
  int _timeCmp = 0;

  static constexpr const char* PURPOSE_CONSENT_KEY = engine::kTcfPurposeConsents;
  static constexpr const char* VENDOR_CONSENT_KEY = engine::kTcfVendorConsents;
  static constexpr const char* VENDOR_LI_KEY = engine::kTcfVendorLegitimateInterests;
  static constexpr const char* PURPOSE_LI_KEY = engine::kTcfPurposeLegitimateInterests;
  static constexpr int kAdVendor = 755;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  // --- interstitials ---
  void ShowInterstitial(bool waitTime, Callback<> onStatusInterstitial, float delay);
  void ShowInterstitial(float delay);
  void LoadInterstitial();
  void UpdateTimerCanShowADIntertitial();
  void UpdateTimerCanShowADResumeWithAD();
  bool IsConnectionNetwork() const;

  // --- start-up ---
  void InitAds();
  void InitRemoteConfig();
  void FetchComplete();
  void RefreshAds(bool isConsent);
  void InitLoadAds(bool isConsent);
  void InitializeInterstitialAds();

  // --- rewarded video ---
  void ShowVideoReward(Callback<bool> action);
  bool IsAvailableVideo() const;
  void StopLoadingAds();

  // --- banner ---
  void ShowBanner();
  void HideBanner();
  void LoadBanner();
  void ReloadBanner();

  // --- app-open ---
  void InitializeAppOpenAds();
  bool IsAdAvailable() const { return appOpenAdManager != nullptr; }
  void ShowAdIfAvailable();
  void OnAppStateChanged(engine::AppState state);

  // --- consent ---
  void StartCmp();
  void CheckReloadCMP();
  // A break between screens (a room switch's end, the home's start): a consent question that
  // came due during play is asked here, unless a care gesture or the tutorial runs.
  void AtBreak();
  bool ConsentDue() const { return _consentDue; }
  void ResetCmpRequest();
  // The form again for the answer already given, from the grown-ups' part of the settings: a new
  // answer is passed on to the ads at once, putting it off keeps the old one.
  void ShowPrivacyOptions();
  void OnConsentInfoUpdated(std::optional<engine::ConsentError> consentError);
  bool isCMPConsent() const;
  bool CanShowAds() const;
  bool CanShowPersonalizedAds() const;

  // --- event handlers ---
  void InterstitialOnAdReadyEvent();
  void InterstitialOnAdLoadFailed(const std::string& error);
  void InterstitialOnAdOpenedEvent();
  void InterstitialOnAdClickedEvent();
  void InterstitialOnAdShowSucceededEvent();
  void InterstitialOnAdShowFailedEvent(const std::string& error);
  void InterstitialOnAdClosedEvent();
  void ReardedVideoOnAdOpenedEvent();
  void ReardedVideoOnAdClosedEvent();
  void ReardedVideoOnAdAvailable();
  void ReardedVideoOnAdUnavailable();
  void ReardedVideoOnAdShowFailedEvent(const std::string& error);
  void ReardedVideoOnAdRewardedEvent();
  void ReardedVideoOnAdClickedEvent();
  void BannerOnAdLoadedEvent();
  void BannerOnAdLoadFailedEvent(const std::string& error);
  void ImpressionDataReadyEvent(const engine::ImpressionData& impressionData);
  void AppOpenPaidEvent(std::int64_t valueMicros, const std::string& currency);

  // --- what the dump and the developer's screen read ---
  bool Initialized() const { return _initialized; }
  bool BannerShown() const { return _bannerShown; }
  // The consent flag the SDKs were last initialised with.
  bool LastConsent() const { return _lastConsent; }
  int InterstitialsShown() const { return _interstitialsShown; }
  int RewardedShown() const { return _rewardedShown; }
  int RewardsTrue() const { return _rewardsTrue; }
  int RewardsFalse() const { return _rewardsFalse; }
  // An overlay (the delayed interstitial's or the video wait's) is up.
  bool LoadingShown() const { return Shown(loadingInter) || Shown(_loadingAds); }
  // Some consent answer is stored, whatever it allows.
  bool ConsentStored() const;

 private:
  // The mediation SDK of the running engine.
  static engine::MediationSdk& Sdk();
  engine::Routine AOAResume(std::string log, int CanShowAdResume, float vaTimer);
  engine::Routine ReloadInstertal();
  engine::Routine WaitLoadingAds();
  engine::Routine DelayLoading();
  engine::Routine HandleClose();
  engine::Routine WaitingCMP();
  void StartVideo();
  void DeliverReward(bool result);
  void ShowInterstitialNow();
  void EndInterstitialRequest();
  void ButtonCloseLoadingAds();
  void OnAppOpenLoaded(std::shared_ptr<engine::AppOpenAd> ad, std::optional<std::string> error);
  void OnConsentFormDismissed(std::optional<engine::ConsentError> formError);
  void OnPrivacyOptionsDismissed(std::optional<engine::ConsentError> formError);
  void LoadSettings();
  void BindSdkHandlers();
  void LogEvent(const char* name) const;
  void SetShown(const engine::Ref<engine::Object>& object, bool shown);
  bool Shown(const engine::Ref<engine::Object>& object) const;
  bool TestAdsOff() const;
  bool TestVideoReward() const;
  // The parent's ads choice lets this advert come now.
  bool ChoiceAllowsInterstitial() const;
  bool ChoiceAllowsAppOpen() const;

  bool _initialized = false;
  bool _consentRunning = false;
  bool _consentDue = false;
  double _lastInterstitialAt = -1;  // real time of the last interstitial shown; -1: none yet
  bool _loadingHeld = false;
  bool _lastConsent = false;
  bool _bannerShown = false;
  int _interstitialsShown = 0;
  int _rewardedShown = 0;
  int _rewardsTrue = 0;
  int _rewardsFalse = 0;
  engine::RoutineHandle _timerInterstitial;
  engine::RoutineHandle _timerResume;
  engine::RoutineHandle _timerOutVideoReward;
  engine::TweenHandle _delayedShow;
  engine::RoutineHandle _countdownCmp;
  Event<>::Subscription _closeButton;
};

// Resumes a routine in the frame after the one it is awaited in, wherever in the frame that is
// (an SDK answer arrives before the routines' turn, where a plain next-frame wait would end).
engine::WaitUntil OneFrameLater();

// The first-run tutorial runs: a step of it, or its saved mark before the home has begun a step.
bool TutorialRuns();

// The bit tests of the consent strings: the character at `index` (from 1) is "1".
bool HasAttribute(const std::string& input, int index);
bool HasConsentFor(const std::vector<int>& purposes, const std::string& purposeConsent, bool hasVendorConsent);
bool HasConsentOrLegitimateInterestFor(const std::vector<int>& purposes, const std::string& purposeConsent,
                                       const std::string& purposeLI, bool hasVendorConsent, bool hasVendorLI);
