// App-open ads: one held ready, shown when the player comes back to the game (after the resume
// timer) and once when the home is first entered, never while the first-run tutorial runs.
#include "core/game_manager.h"
#include "core/game_utils.h"
#include "platform/engine/engine.h"
#include "services/ads/ads_choice.h"
#include "services/ads/ads_manager.h"

bool TutorialRuns() { return GameManager::InTutorial() || GameUtils::IsTutorial(); }

// Does nothing until InitLoadAds has set _initialized; the result comes back through
// OnAppOpenLoaded. RefreshAds, the retry there and the handlers of a finished ad all ask through
// here.
void AdsManager::InitializeAppOpenAds() {
  if (!_initialized) return;
  engine::Engine::Current().appOpen().Load(
      appOpenAdUnit, engine::WhileAlive(engine::Ref<AdsManager>(*this),
                                        [](AdsManager& m, std::shared_ptr<engine::AppOpenAd> ad,
                                           std::optional<std::string> error) { m.OnAppOpenLoaded(ad, error); }));
}

void AdsManager::OnAppOpenLoaded(std::shared_ptr<engine::AppOpenAd> ad, std::optional<std::string> error) {
  if (error || !ad) {
    engine::Log::Info("App-open ad not loaded: " + error.value_or("no ad"));
    // From 0, the first two failures in a row each ask again (0 to 1, 1 to 2); the third finds 2
    // and stops. A success resets the count, so until one comes a later request gets a single try.
    if (CountADLoadAOA <= 1) {
      CountADLoadAOA += 1;
      InitializeAppOpenAds();
    }
    return;
  }
  CountADLoadAOA = 0;
  appOpenAdManager = ad;
  engine::Ref<AdsManager> self(*this);
  // Weak because the ad stores these handlers: a shared pointer inside them would make the ad keep
  // itself alive.
  std::weak_ptr<engine::AppOpenAd> held = ad;
  // Each handler acts only while its ad is still the one held.
  auto isHeld = [held](AdsManager& m) { return !held.expired() && m.appOpenAdManager == held.lock(); };
  engine::AppOpenAdEvents events;
  events.opened = engine::WhileAlive(self, [isHeld](AdsManager& m) {
    if (isHeld(m)) m.isShowingAd = true;
  });
  events.closed = engine::WhileAlive(self, [isHeld](AdsManager& m) {
    if (!isHeld(m)) return;
    // Dropped before the new load, so a repeated close fails isHeld and cannot ask for a second
    // ad.
    m.appOpenAdManager = nullptr;
    m.isShowingAd = false;
    m.InitializeAppOpenAds();
    // Set by OnAppStateChanged: an ad shown on return restarts the resume wait, other shows leave
    // it alone.
    if (m.isResumeShowAD) {
      m.UpdateTimerCanShowADResumeWithAD();
      m.isResumeShowAD = false;
    }
  });
  events.failedToShow = engine::WhileAlive(self, [isHeld](AdsManager& m, const std::string& why) {
    if (!isHeld(m)) return;
    engine::Log::Warning("App-open ad not shown: " + why);
    m.appOpenAdManager = nullptr;
    m.isShowingAd = false;
    m.isResumeShowAD = false;
    m.InitializeAppOpenAds();
  });
  // No isHeld test here: a payment reported after the close has dropped the ad still counts.
  events.paid = engine::WhileAlive(self, [](AdsManager& m, std::int64_t micros, const std::string& currency) {
    m.AppOpenPaidEvent(micros, currency);
  });
  ad->SetEvents(std::move(events));
}

void AdsManager::ShowAdIfAvailable() {
  if (!appOpenAdManager || isShowingAd) return;
  // "Fewer" and "only videos" take the app-open advert away.
  if (!ChoiceAllowsAppOpen()) return;
  appOpenAdManager->Show();
}

void AdsManager::OnAppStateChanged(engine::AppState state) {
  if (state != engine::AppState::Foreground) return;
  if (!isCanshowADReumseCheck || isShowingIntertitial || isShowingVideoReweard) return;
  // A tutorial run gets no app-open advert at its start, nor at a return to it.
  if (TutorialRuns()) return;
  if (AdSetting_Resume <= 0 || !appOpenAdManager || !ChoiceAllowsAppOpen()) return;
  isResumeShowAD = true;
  ShowAdIfAvailable();
}
