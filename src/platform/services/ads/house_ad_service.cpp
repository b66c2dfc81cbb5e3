/*
 * Plays the part of an ad network from local settings. A load asks LoadFailure whether it fills, a
 * full-screen show asks ShowFailure whether it may go ahead, and the outcome reaches the game's
 * handlers later, not inside the call. showing_ admits one full-screen ad at a time until its
 * close method clears it, while the banner runs independently. Rewarded videos load themselves
 * after Init, after a close and after a failure; the other formats wait for the game to ask.
 */
#include "platform/services/ads/house_ad_service.h"

#include "platform/base/log.h"
#include "platform/services/deliver_later.h"
#include "platform/tween/tween_manager.h"

namespace engine {

// An app-open card of the house service; shown once, then used up.
class HouseAppOpenAd : public AppOpenAd {
 public:
  // The game shares ownership of the ad and may keep it longer than the service lives. The weak
  // flag tells Show when service_ can no longer be used.
  HouseAppOpenAd(HouseAdService& service, std::weak_ptr<bool> alive) : service_(service), alive_(std::move(alive)) {}
  void SetEvents(AppOpenAdEvents events) override { events_ = std::move(events); }
  void Show() override {
    if (alive_.expired()) return;
    service_.ShowAppOpen(*this);
  }
  AppOpenAdEvents events_;
  bool used = false;

 private:
  HouseAdService& service_;
  std::weak_ptr<bool> alive_;
};

namespace {
// Calls an event handler if the game set one.
template <class Fn, class... Args>
void Fire(const Fn& fn, Args&&... args) {
  if (fn) fn(std::forward<Args>(args)...);
}
}  // namespace

HouseAdService::HouseAdService(HouseAdSettings settings) { SetSettings(settings); }

// Later tests the value as well as the lock, since a lock held during a delivery can keep the flag
// allocated past this point.
HouseAdService::~HouseAdService() { *alive_ = false; }

void HouseAdService::SetSettings(HouseAdSettings settings) {
  settings_ = CheckedHouseAdSettings(settings);
  // Formats count separately: with loadFailures at 2, the first two loads of each format that get
  // as far as this check fail.
  for (int& left : failuresLeft_) left = settings_.loadFailures;
}

void HouseAdService::Later(std::function<void()> fn) {
  DeliverLater([alive = std::weak_ptr<bool>(alive_), fn = std::move(fn)] {
    if (auto a = alive.lock(); a && *a) fn();
  });
}

// The order matters: a load refused for missing initialisation or network leaves the planned
// failures untouched. App-open loads skip the first check because they belong to the other SDK
// interface, which has its own Initialize.
std::string HouseAdService::LoadFailure(Format format) {
  if (!initialized_ && format != kAppOpen) return "the SDK is not initialised";
  if (!settings_.networkReachable) return "no network";
  if (failuresLeft_[format] > 0) {
    --failuresLeft_[format];
    return "load failed (planned)";
  }
  if (!settings_.fill) return "no fill";
  return {};
}

// In "a=1;b=2;" a search for b reads "a=1" up to index 3, moves on to 4 and returns "2". The "="
// in the tag stops a from matching a longer key such as ab. The earliest pair wins when a key was
// set twice.
std::string HouseAdService::MetaData(const std::string& key) const {
  const std::string tag = key + "=";
  for (std::size_t at = 0; at < metaData_.size();) {
    std::size_t end = metaData_.find(';', at);
    std::string pair = metaData_.substr(at, end - at);
    if (pair.rfind(tag, 0) == 0) return pair.substr(tag.size());
    at = end + 1;
  }
  return {};
}

void HouseAdService::SetMetaData(const std::string& key, const std::string& value) {
  // The closing ";" is required: MetaData expects to find one after every pair.
  metaData_ += key + "=" + value + ";";
}

void HouseAdService::Init(const std::string& appKey) {
  if (appKey.empty()) Log::Warning("House ads: initialised without an application key");
  appKey_ = appKey;
  // A repeated Init replaces the key but does not start another rewarded load.
  if (initialized_) return;
  initialized_ = true;
  LoadRewarded();
}

void HouseAdService::SetImpressionDataHandler(std::function<void(const ImpressionData&)> handler) {
  impressions_ = std::move(handler);
}

void HouseAdService::Report(const std::string& adUnit, const std::string& instance) {
  // Our own ads earn nothing, but the report runs as a paying network's would.
  ImpressionData data{kNetwork, adUnit, "DefaultPlacement", instance, 0.0};
  Later([this, data] { Fire(impressions_, data); });
}

// The checks run in order, so a caller with nothing loaded hears that even while another ad is up.
// Using up the ad is left to the caller.
std::string HouseAdService::ShowFailure(bool loaded, const char* notLoaded) const {
  if (!loaded) return notLoaded;
  if (showing_ != Showing::None) return "another ad is on screen";
  if (settings_.showFails) return "show failed (planned)";
  return {};
}

// --- interstitial ---

void HouseAdService::LoadInterstitial() {
  if (interstitialLoaded_ || interstitialLoading_) return;
  interstitialLoading_ = true;
  ++loads_.interstitial;
  // Decided when the load is asked for, so settings changed before the answer do not affect it.
  const std::string failure = LoadFailure(kInterstitial);
  Later([this, failure] {
    // Cleared before the handlers run, so a handler may ask for the next load straight away.
    interstitialLoading_ = false;
    if (!failure.empty()) return Fire(interstitial_.loadFailed, failure);
    interstitialLoaded_ = true;
    Fire(interstitial_.ready);
  });
}

// Cards follow shownCards_ modulo 4: Dentist, Jumping, Wardrobe, FoodShop, then Dentist again. A
// refused show does not advance the turn. With showFails off, a refusal because another ad is up
// keeps the loaded interstitial for a later try.
void HouseAdService::ShowInterstitial() {
  const std::string why = ShowFailure(interstitialLoaded_, "no interstitial loaded");
  if (!why.empty()) {
    // A failed show uses the ad up, as a network's does.
    if (settings_.showFails) interstitialLoaded_ = false;
    Later([this, why] { Fire(interstitial_.showFailed, why); });
    return;
  }
  interstitialLoaded_ = false;
  // Set before the presenter is called, because CloseInterstitial refuses unless this is the ad on
  // screen.
  showing_ = Showing::Interstitial;
  // The cards take turns, so each place of the game gets its invitation.
  place_ = static_cast<HousePlace>(shownCards_++ % 4);
  Later([this] {
    Fire(interstitial_.opened);
    Fire(interstitial_.showSucceeded);
  });
  Report("interstitial", "house_interstitial");
  if (presenter_)
    presenter_->ShowInterstitialCard(place_, settings_.interstitialCloseDelay, [alive = std::weak_ptr<bool>(alive_), this] {
      if (!alive.expired()) CloseInterstitial();
    });
}

// Both the card's close button and the driver end up here. Whichever comes first clears showing_
// and the other gets false, so closed is sent once per card.
bool HouseAdService::CloseInterstitial() {
  if (showing_ != Showing::Interstitial) return false;
  showing_ = Showing::None;
  if (presenter_) presenter_->Dismiss();
  Later([this] { Fire(interstitial_.closed); });
  return true;
}

// --- rewarded ---

void HouseAdService::LoadRewarded() {
  if (rewardedAvailable_ || rewardedLoading_) return;
  rewardedLoading_ = true;
  ++loads_.rewarded;
  // Lets a waiting load notice that it was overtaken. If it took number 1 and MakeRewardedReady
  // raised the counter to 2, it quits without announcing a second video.
  const int generation = ++rewardedGeneration_;
  auto done = [this, generation] {
    if (generation != rewardedGeneration_) return;  // made ready meanwhile
    rewardedLoading_ = false;
    // Decided at the end of the wait, unlike the interstitial, so settings changed meanwhile
    // count.
    const std::string failure = LoadFailure(kRewarded);
    if (failure.empty()) {
      rewardedAvailable_ = true;
      return Fire(rewarded_.available);
    }
    // With a ready delay of 3 seconds and two planned failures, loads fail at 3 and 7, retries
    // start at 4 and 8, and the video is available at 11.
    Fire(rewarded_.unavailable);
    // An SDK keeps trying on its own, but not in a busy loop.
    TweenManager::Current().DelayedCall(kRewardedRetrySeconds, [alive = std::weak_ptr<bool>(alive_), this] {
      if (!alive.expired()) LoadRewarded();
    }, true);
  };
  TweenManager::Current().DelayedCall(settings_.rewardedReadyDelay, [alive = std::weak_ptr<bool>(alive_), done] {
    if (!alive.expired()) done();
  }, true);
}

void HouseAdService::MakeRewardedReady() {
  if (!initialized_ || rewardedAvailable_) return;
  ++rewardedGeneration_;
  // The overtaken load returns before clearing this flag. Left set, it would make LoadRewarded
  // return early from then on.
  rewardedLoading_ = false;
  rewardedAvailable_ = true;
  Later([this] { Fire(rewarded_.available); });
}

void HouseAdService::ShowRewarded() {
  const std::string why = ShowFailure(rewardedAvailable_, "no video available");
  if (!why.empty()) {
    if (settings_.showFails && rewardedAvailable_) {
      // Must be cleared first, as LoadRewarded does nothing while a video is available.
      rewardedAvailable_ = false;
      LoadRewarded();
    }
    Later([this, why] { Fire(rewarded_.showFailed, why); });
    return;
  }
  rewardedAvailable_ = false;
  rewardedEnded_ = false;
  showing_ = Showing::Rewarded;
  Later([this] { Fire(rewarded_.opened); });
  Report("rewarded_video", "house_rewarded");
  if (presenter_) {
    auto alive = std::weak_ptr<bool>(alive_);
    presenter_->ShowRewardedClip(
        settings_.rewardedClipSeconds,
        [alive, this] {
          if (!alive.expired()) EndRewardedClip();
        },
        [alive, this] {
          if (alive.expired()) return;
          if (rewardedEnded_) CloseRewarded(); else CloseRewardedEarly();
        });
  }
}

// Marks the reward as earned but leaves the ad on screen. A second call answers false, so the
// reward is not sent twice.
bool HouseAdService::EndRewardedClip() {
  if (showing_ != Showing::Rewarded || rewardedEnded_) return false;
  rewardedEnded_ = true;
  if (settings_.rewardOrder == RewardOrder::BeforeClose) Later([this] { Fire(rewarded_.rewarded); });
  return true;
}

bool HouseAdService::CloseRewarded() {
  if (showing_ != Showing::Rewarded) return false;
  // Read before the flag is reset below. With BeforeClose the reward already went out from
  // EndRewardedClip, so nothing more is paid here.
  const bool earned = rewardedEnded_;
  showing_ = Showing::None;
  rewardedEnded_ = false;
  if (presenter_) presenter_->Dismiss();
  Later([this] { Fire(rewarded_.closed); });
  // Reported after the close, as some networks do; the game must pay it all the same.
  if (earned && settings_.rewardOrder == RewardOrder::AfterClose) Later([this] { Fire(rewarded_.rewarded); });
  LoadRewarded();
  return true;
}

// Answers false and leaves the ad up when the clip has already ended; CloseRewarded is the call
// for that state.
bool HouseAdService::FinishRewarded() {
  if (!EndRewardedClip()) return false;
  return CloseRewarded();
}

// Refused once the clip has ended, so an earned reward cannot be forfeited this way.
bool HouseAdService::CloseRewardedEarly() {
  if (showing_ != Showing::Rewarded || rewardedEnded_) return false;
  return CloseRewarded();
}

// --- banner ---

void HouseAdService::LoadBanner(BannerPosition) {
  ++loads_.banner;
  const std::string failure = LoadFailure(kBanner);
  Later([this, failure] {
    if (!failure.empty()) {
      // A failed reload also takes down a banner that was loaded before.
      bannerLoaded_ = false;
      SetBannerOnScreen();
      return Fire(banner_.loadFailed, failure);
    }
    // An impression is reported when the banner goes from hidden to visible. Reloading a visible
    // one reports nothing, and one loaded while display is off is reported by DisplayBanner.
    const bool wasVisible = BannerVisible();
    bannerLoaded_ = true;
    SetBannerOnScreen();
    Fire(banner_.loaded);
    if (!wasVisible && BannerVisible()) Report("banner", "house_banner");
  });
}

void HouseAdService::DisplayBanner() {
  const bool wasVisible = BannerVisible();
  bannerDisplayed_ = true;
  SetBannerOnScreen();
  if (!wasVisible && BannerVisible()) Report("banner", "house_banner");
}

void HouseAdService::HideBanner() {
  // The banner stays loaded, so DisplayBanner can bring it back without a load and reports a new
  // impression.
  bannerDisplayed_ = false;
  SetBannerOnScreen();
}

void HouseAdService::SetBannerOnScreen() {
  if (presenter_) presenter_->SetBannerVisible(BannerVisible());
}

// --- app-open ---

void HouseAdService::Initialize(std::function<void()> complete) {
  // Leaves initialized_ alone; that flag belongs to Init.
  Later([complete = std::move(complete)] { Fire(complete); });
}

void HouseAdService::Load(const std::string& adUnit, LoadAnswer answer) {
  ++loads_.appOpen;
  std::string failure = LoadFailure(kAppOpen);
  // Checked after LoadFailure, so a load without a usable unit can still use up a planned failure.
  if (failure.empty() && (adUnit.empty() || adUnit == "NO")) failure = "no app-open ad unit set";
  Later([this, failure, answer = std::move(answer)] {
    if (!answer) return;
    if (!failure.empty()) return answer(nullptr, failure);
    answer(std::make_shared<HouseAppOpenAd>(*this, alive_), std::nullopt);
  });
}

void HouseAdService::ShowAppOpen(HouseAppOpenAd& ad) {
  const std::string why = ShowFailure(!ad.used, "this ad was shown already");
  if (!why.empty()) {
    // Any refusal uses the ad up, even one because another ad is on screen; the interstitial is
    // more lenient.
    ad.used = true;
    AppOpenAdEvents events = ad.events_;
    Later([events, why] { Fire(events.failedToShow, why); });
    return;
  }
  ad.used = true;
  showing_ = Showing::AppOpen;
  // Kept by the service because the game may release the ad before it is closed.
  appOpenEvents_ = ad.events_;
  AppOpenAdEvents events = ad.events_;
  Later([events] {
    Fire(events.opened);
    Fire(events.impression);
    Fire(events.paid, std::int64_t{0}, std::string("USD"));
  });
  if (presenter_)
    presenter_->ShowAppOpenCard([alive = std::weak_ptr<bool>(alive_), this] {
      if (!alive.expired()) CloseAppOpen();
    });
}

bool HouseAdService::CloseAppOpen() {
  if (showing_ != Showing::AppOpen) return false;
  showing_ = Showing::None;
  if (presenter_) presenter_->Dismiss();
  // Copied, since another app-open ad may replace appOpenEvents_ before this answer is delivered.
  AppOpenAdEvents events = appOpenEvents_;
  Later([events] { Fire(events.closed); });
  return true;
}

void HouseAdService::ApplicationFocusChanged(bool focused) {
  const AppState state = focused ? AppState::Foreground : AppState::Background;
  // The listener is looked up at delivery, so one set in the meantime receives the change.
  Later([this, state] { Fire(appState_, state); });
}

}  // namespace engine
