// Interstitials: the timer rule, the readiness and network rules, the delayed show with its
// overlay, and the reloads after failures.
#include "framework/yield.h"
#include "platform/engine/time.h"
#include "services/ads/ads_choice.h"
#include "platform/engine/engine.h"
#include "services/ads/ads_manager.h"

void AdsManager::ShowInterstitial(bool waitTime, Callback<> onStatusInterstitial, float delay) {
  CheckReloadCMP();
  _interstitialClose = std::move(onStatusInterstitial);
  if (IsConnectionNetwork() && !TestAdsOff() && ChoiceAllowsInterstitial()) {
    if (_initialized && Sdk().IsInterstitialReady()) {
      if (!waitTime || isCanShowAD) {
        ShowInterstitial(delay);
        return;
      }
    } else {
      LoadInterstitial();
    }
  }
  // The request is over without an ad.
  EndInterstitialRequest();
}

void AdsManager::ShowInterstitial(float delay) {
  // A show still waiting for its delay gives way to this one.
  _delayedShow.Kill();
  SetShown(loadingInter, false);
  if (!(delay > 0)) {
    ShowInterstitialNow();
    return;
  }
  SetShown(loadingInter, true);
  // Real time: the overlay waits its seconds even while the game is paused by the time scale.
  _delayedShow = engine::Engine::Current()
                     .tweens()
                     .DelayedCall(delay, engine::WhileAlive(engine::Ref<AdsManager>(*this),
                                                            [](AdsManager& m) { m.ShowInterstitialNow(); }),
                                  true)
                     .SetTarget(this);
}

bool AdsManager::ChoiceAllowsInterstitial() const {
  switch (SavedAdsChoice()) {
    case AdsChoice::OnlyVideos: return false;
    case AdsChoice::Fewer:
      return _lastInterstitialAt < 0 || engine::Time::unscaledTime() - _lastInterstitialAt >= kFewerInterstitialGap;
    case AdsChoice::AsDesigned: break;
  }
  return true;
}

bool AdsManager::ChoiceAllowsAppOpen() const { return SavedAdsChoice() == AdsChoice::AsDesigned; }

void AdsManager::ShowInterstitialNow() {
  _lastInterstitialAt = engine::Time::unscaledTime();
  Sdk().ShowInterstitial();
  isShowingIntertitial = true;
  ++_interstitialsShown;
  UpdateTimerCanShowADIntertitial();
  LogEvent("ADS_INTERTITAL_TOTAL");
}

void AdsManager::EndInterstitialRequest() {
  // Taken out first: the action may well ask for the next interstitial.
  Callback<> close = std::move(_interstitialClose);
  _interstitialClose = nullptr;
  Invoke(close);
}

void AdsManager::LoadInterstitial() {
  // Nothing is asked of the SDK before consent has been settled.
  if (!_initialized) return;
  if (!Sdk().IsInterstitialReady()) Sdk().LoadInterstitial();
}

engine::Routine AdsManager::ReloadInstertal() {
  co_await OneFrameLater();
  LoadInterstitial();
}

engine::Routine AdsManager::AOAResume(std::string log, int CanShowAdResume, float vaTimer) {
  (void)log;  // a label for a debugger's eye only
  bool& flag = CanShowAdResume == 1 ? isCanShowAD : isCanshowADReumseCheck;
  flag = false;
  float remaining = vaTimer;
  while (true) {
    if (remaining <= 0) co_return;
    remaining -= 1;
    if (remaining <= 0) flag = true;
    co_await Yield::Wait1;
  }
}

void AdsManager::UpdateTimerCanShowADIntertitial() {
  isCanShowAD = false;
  StopRoutine(_timerInterstitial);
  _timerInterstitial = StartRoutine(AOAResume("ShowADIntertitial", 1, ADtimeNormal));
}

void AdsManager::UpdateTimerCanShowADResumeWithAD() {
  isCanshowADReumseCheck = false;
  StopRoutine(_timerResume);
  _timerResume = StartRoutine(AOAResume("ResumeIntertitial", 2, static_cast<float>(Timer_Resume)));
}

void AdsManager::InterstitialOnAdReadyEvent() { countLoadIntertitical = 0; }

void AdsManager::InterstitialOnAdLoadFailed(const std::string& error) {
  engine::Log::Info("Interstitial not loaded: " + error);
  countLoadIntertitical += 1;
  if (countLoadIntertitical <= 2) StartRoutine(ReloadInstertal());
}

void AdsManager::InterstitialOnAdOpenedEvent() {
  isShowingIntertitial = true;
  SetShown(loadingInter, false);
}

void AdsManager::InterstitialOnAdClickedEvent() {
  UpdateTimerCanShowADIntertitial();
  UpdateTimerCanShowADResumeWithAD();
}

void AdsManager::InterstitialOnAdShowSucceededEvent() {}

void AdsManager::InterstitialOnAdShowFailedEvent(const std::string& error) {
  engine::Log::Warning("Interstitial not shown: " + error);
  isShowingIntertitial = false;
  LoadInterstitial();
  // The request is over: the overlay goes and the caller (a room switch, the sink) goes on,
  // rather than waiting for a close that will never come.
  SetShown(loadingInter, false);
  EndInterstitialRequest();
}

void AdsManager::InterstitialOnAdClosedEvent() {
  StartRoutine(ReloadInstertal());
  UpdateTimerCanShowADIntertitial();
  UpdateTimerCanShowADResumeWithAD();
  isShowingIntertitial = false;
  EndInterstitialRequest();
}
