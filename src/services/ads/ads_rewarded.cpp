// The rewarded-video contract: true at most once, one frame after the reward, whether it comes
// before or after the close; false only when no video became ready in the wait; nothing at all
// offline, on an early close, a failed show or a cancelled wait.
#include "framework/effects/text_effect_manager.h"
#include "framework/language/current_language.h"
#include "platform/engine/engine.h"
#include "services/ads/ads_manager.h"

namespace {
constexpr float kWaitSeconds = 5;
}  // namespace

bool AdsManager::IsAvailableVideo() const { return _initialized && Sdk().IsRewardedAvailable(); }

void AdsManager::ShowVideoReward(Callback<bool> action) {
  CheckReloadCMP();
  onComplete = std::move(action);
  if (TestVideoReward()) {
    Callback<bool> done = std::move(onComplete);
    onComplete = nullptr;
    ++_rewardsTrue;
    Invoke(done, true);
    return;
  }
  if (!IsConnectionNetwork()) {
    onComplete = nullptr;
    const char* text = CurrentLanguage() == Language::Vie ? "Mạng không có sẵn!" : "Network not available!";
    TextEffectManager::Current().PlayEffectText(text, {0, 0}, 5, nullptr);
    return;
  }
  if (IsAvailableVideo()) {
    StartVideo();
    return;
  }
  SetShown(_loadingAds, true);
  StopRoutine(_timerOutVideoReward);
  _timerOutVideoReward = StartRoutine(WaitLoadingAds());
}

void AdsManager::StartVideo() {
  // A wait still running for an earlier request would end in a false result for this one.
  StopRoutine(_timerOutVideoReward);
  watchVideoSucc = true;
  SetShown(_loadingAds, false);
  Sdk().ShowRewarded();
  isShowingVideoReweard = true;
  ++_rewardedShown;
  LogEvent("ADS_REWARDVIDEO_TOTAL");
}

engine::Routine AdsManager::WaitLoadingAds() {
  watchVideoSucc = false;
  const float step = engine::Time::fixedDeltaTime();
  // Counted in fixed steps, once per frame, so the wait is a number of frames whatever they last.
  float budget = kWaitSeconds - step;
  co_await OneFrameLater();
  while (true) {
    if (IsAvailableVideo()) {
      StartVideo();
      co_return;
    }
    if (!(budget > 0)) break;
    budget -= step;
    co_await engine::NextFrame{};
  }
  SetShown(_loadingAds, false);
  watchVideoSucc = false;
  DeliverReward(false);
}

void AdsManager::DeliverReward(bool result) {
  // Taken out first: a result action may well ask for the next video.
  Callback<bool> done = std::move(onComplete);
  onComplete = nullptr;
  if (!done) return;
  ++(result ? _rewardsTrue : _rewardsFalse);
  done(result);
}

void AdsManager::StopLoadingAds() {
  watchVideoSucc = false;
  StopRoutine(_timerOutVideoReward);
}

void AdsManager::ButtonCloseLoadingAds() {
  if (!Shown(_loadingAds)) return;
  StopLoadingAds();
  SetShown(_loadingAds, false);
}

engine::Routine AdsManager::DelayLoading() {
  co_await OneFrameLater();
  DeliverReward(true);
  watchVideoSucc = true;
  SetShown(_loadingAds, false);
  StopRoutine(_timerOutVideoReward);
}

engine::Routine AdsManager::HandleClose() {
  co_await OneFrameLater();
  // After a normal close the request stays pending, so a reward reported later still pays.
  if (onComplete && !watchVideoSucc) onComplete = nullptr;
  watchVideoSucc = false;
  StopRoutine(_timerOutVideoReward);
}

void AdsManager::ReardedVideoOnAdOpenedEvent() {
  SetShown(_loadingAds, false);
  isShowingVideoReweard = true;
}

void AdsManager::ReardedVideoOnAdClosedEvent() {
  isShowingVideoReweard = false;
  SetShown(_loadingAds, false);
  StartRoutine(HandleClose());
  UpdateTimerCanShowADResumeWithAD();
}

void AdsManager::ReardedVideoOnAdAvailable() {}

void AdsManager::ReardedVideoOnAdUnavailable() {}

void AdsManager::ReardedVideoOnAdShowFailedEvent(const std::string& error) {
  engine::Log::Warning("Rewarded video not shown: " + error);
  isShowingVideoReweard = false;
}

void AdsManager::ReardedVideoOnAdRewardedEvent() { StartRoutine(DelayLoading()); }

void AdsManager::ReardedVideoOnAdClickedEvent() { UpdateTimerCanShowADResumeWithAD(); }
