#pragma once
// Ads of our own, made on this machine: cards that invite the player to a place in the game,
// a short clip for rewarded videos, a bottom strip and an app-open card. Nothing is
// downloaded or sent; the impressions report network "house" and revenue 0, so the revenue
// reports still run. It also answers whether the network is reachable, as its settings say.
// Drawing goes through an attached HouseAdPresenter; with none, a shown ad stays up until
// CloseInterstitial, FinishRewarded, CloseRewardedEarly or CloseAppOpen.
#include <memory>
#include <string>

#include "platform/services/ads/app_open_sdk.h"
#include "platform/services/ads/house_ad_presenter.h"
#include "platform/services/ads/house_ad_settings.h"
#include "platform/services/ads/mediation_sdk.h"
#include "platform/services/ads/network_reachability.h"

namespace engine {

class HouseAppOpenAd;

class HouseAdService : public MediationSdk, public AppOpenSdk, public NetworkReachability {
 public:
  static constexpr const char* kNetwork = "house";
  static constexpr float kRewardedRetrySeconds = 1.0f;
  enum class Showing { None, Interstitial, Rewarded, AppOpen };

  explicit HouseAdService(HouseAdSettings settings = {});
  ~HouseAdService() override;

  // Takes effect for the next answer; the run of load failures starts again.
  void SetSettings(HouseAdSettings settings);
  const HouseAdSettings& Settings() const { return settings_; }
  // Null detaches; a presenter must detach before it goes away.
  void SetPresenter(HouseAdPresenter* presenter) { presenter_ = presenter; }

  // What is on screen, for the game's driver and tests.
  Showing OnScreen() const { return showing_; }
  bool BannerVisible() const { return bannerDisplayed_ && bannerLoaded_; }
  bool Paused() const { return paused_; }
  bool Consent() const { return consent_; }
  const std::string& AppKey() const { return appKey_; }
  std::string MetaData(const std::string& key) const;
  HousePlace LastPlace() const { return place_; }
  // Loads the game has started, per format (a load asked while one is on its way is not one).
  struct LoadCounts {
    int interstitial = 0, rewarded = 0, banner = 0, appOpen = 0;
  };
  const LoadCounts& Loads() const { return loads_; }
  // A rewarded video is ready now, however long its load had still to go.
  void MakeRewardedReady();

  // Closing what is up, as the player would. Each answers false when that ad is not up.
  bool CloseInterstitial();
  // The clip plays to its end and the player closes it.
  bool FinishRewarded();
  // The two halves of FinishRewarded, for a pause between the end and the close.
  bool EndRewardedClip();
  bool CloseRewarded();
  bool CloseRewardedEarly();
  bool CloseAppOpen();

  // MediationSdk
  std::string MediationPlatformName() const override { return "house_mediation"; }
  void InitAdQuality(const std::string& appKey) override { adQualityKey_ = appKey; }
  void SetClientSideCallbacks(bool on) override { clientSideCallbacks_ = on; }
  void SetMetaData(const std::string& key, const std::string& value) override;
  void Init(const std::string& appKey) override;
  bool IsInitialized() const override { return initialized_; }
  void SetNetworkStateTracking(bool on) override { networkTracking_ = on; }
  void SetConsent(bool consent) override { consent_ = consent; }
  void SetPause(bool paused) override { paused_ = paused; }
  void SetImpressionDataHandler(std::function<void(const ImpressionData&)> handler) override;
  void SetInterstitialEvents(InterstitialEvents events) override { interstitial_ = std::move(events); }
  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return interstitialLoaded_; }
  void ShowInterstitial() override;
  void SetRewardedEvents(RewardedEvents events) override { rewarded_ = std::move(events); }
  bool IsRewardedAvailable() const override { return rewardedAvailable_; }
  void ShowRewarded() override;
  void SetBannerEvents(BannerEvents events) override { banner_ = std::move(events); }
  void LoadBanner(BannerPosition position) override;
  void DisplayBanner() override;
  void HideBanner() override;

  // AppOpenSdk
  std::string AppOpenPlatformName() const override { return "house_app_open"; }
  void Initialize(std::function<void()> complete) override;
  void SetPauseWhileShowing(bool pause) override { pauseWhileShowing_ = pause; }
  void Load(const std::string& adUnit, LoadAnswer answer) override;
  void SetAppStateListener(std::function<void(AppState)> listener) override { appState_ = std::move(listener); }
  void ApplicationFocusChanged(bool focused) override;

  // NetworkReachability
  bool IsReachable() const override { return settings_.networkReachable; }

 private:
  friend class HouseAppOpenAd;
  enum Format { kInterstitial, kRewarded, kBanner, kAppOpen, kFormats };

  // Why a load of `format` fails now ("" when it fills); uses up one planned failure.
  std::string LoadFailure(Format format);
  void LoadRewarded();
  // Why a show fails now ("" when it can go ahead).
  std::string ShowFailure(bool loaded, const char* notLoaded) const;
  void Report(const std::string& adUnit, const std::string& instance);
  void Later(std::function<void()> fn);
  void ShowAppOpen(HouseAppOpenAd& ad);
  void SetBannerOnScreen();

  HouseAdSettings settings_;
  HouseAdPresenter* presenter_ = nullptr;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // answers after our end are dropped
  int failuresLeft_[kFormats] = {};
  std::string adQualityKey_, appKey_;
  bool clientSideCallbacks_ = false, networkTracking_ = false, pauseWhileShowing_ = false;
  bool initialized_ = false, consent_ = false, paused_ = false;
  std::string metaData_;  // "key=value;" pairs, in order
  std::function<void(const ImpressionData&)> impressions_;
  InterstitialEvents interstitial_;
  RewardedEvents rewarded_;
  BannerEvents banner_;
  std::function<void(AppState)> appState_;
  bool interstitialLoaded_ = false, interstitialLoading_ = false;
  bool rewardedAvailable_ = false, rewardedLoading_ = false, rewardedEnded_ = false;
  bool bannerLoaded_ = false, bannerDisplayed_ = false;
  Showing showing_ = Showing::None;
  HousePlace place_ = HousePlace::FoodShop;
  int shownCards_ = 0;
  AppOpenAdEvents appOpenEvents_;
  LoadCounts loads_;
  int rewardedGeneration_ = 0;  // of the app-open ad on screen
};

}  // namespace engine
