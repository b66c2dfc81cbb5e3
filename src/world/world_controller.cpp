/*
 * Runs the town from loading to departure. Awake hands LoadData and EndLoading to the loading
 * manager; when there is none, Start calls them itself in that order. Opening a panel stops the
 * tweens and swaps the map for the info object, and closing it normally swaps back, restarts the
 * house clips and asks for an interstitial. The home and hospital buttons both leave through
 * Travel. A press that needs a missing manager is logged and dropped.
 */
#include "world/world_controller.h"

#include "core/game_manager.h"
#include "core/game_utils.h"
#include "framework/audio/audio_manager.h"
#include "framework/loading/loading_manager.h"
#include "framework/object_tweens.h"
#include "framework/skeletal_widgets.h"
#include "framework/tween_extensions.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "shared/money.h"
#include "shared/panels/panel_controller.h"
#include "shared/popups/popup_controller.h"

namespace {

constexpr const char* kHospital = "Hospital";

void LogEvent(const std::string& name) {
  if (AnalyticsManager* analytics = AnalyticsManager::Instance) analytics->LogEventWithString(name);
}

// The close callback is empty, so nothing here waits for the ad.
void AskInterstitial() {
  if (AdsManager* ads = AdsManager::Instance) ads->ShowInterstitial(true, {}, 0);
}

void PlayHouse(engine::Object& house) {
  engine::AnimationState* state = SkeletonStateOf(house);
  if (!state) {
    engine::Log::Warning("WorldController: no skeleton on " + house.Path() + " to play its house clip");
    return;
  }
  // Track 0 is the one DumpTown reads back; false plays the clip once, so its entry can report
  // that it is complete.
  state->SetAnimation(0, WorldController::kClip, false);
}

// Logs the refusal itself, so callers only have to test the result for null.
PanelController* Panels() {
  PanelController* panels = PanelController::Instance;
  if (!panels) engine::Log::Warning("WorldController: no panel controller in the town; press refused");
  return panels;
}

}  // namespace

void WorldController::Fields(engine::FieldVisitor& v) {
  v.Field("map", map);
  v.Field("info", info);
  v.Field("animations", animations);
  v.Field("hospitalLock", hospitalLock);
}

void WorldController::Awake() {
  // The mini-games action sets this to true, so coming back to the town has to clear it.
  GameManager::IsPlaying = false;
  engine::Ref<WorldController> self(this);
  if (LoadingManager* loading = LoadingManager::Instance()) {
    loading->AddCallBackLoadData(engine::WhileAlive(self, [](WorldController& w) { w.LoadData(); }));
    loading->AddCallBackEndLoading(engine::WhileAlive(self, [](WorldController& w) { w.EndLoading(); }));
    // Keeps Start from running the two steps a second time.
    _loadingRegistered = true;
  }
  // The money bar's bank button makes the same trip as the bank's house.
  if (Money* money = Money::Instance) money->SetEventMoney(PanelOpen("Bank"), PanelClose("Bank"));
  // The lock is set once, here, while ButtonHospital asks again at each press.
  if (engine::Object* lock = hospitalLock.Get()) lock->SetActive(!IsHospitalOpen());
}

void WorldController::Start() {
  // Without a loading manager (a bare fixture) the town starts at once.
  if (_loadingRegistered) return;
  engine::Log::Info("WorldController: no loading manager; the town starts without its loading screen");
  LoadData();
  EndLoading();
}

void WorldController::LoadData() {
  PlayAnim();
  // The mini-games go back to the hub they were started from.
  GameManager::Current().SetCurrentScene(GameManager::SceneState::World);
}

void WorldController::EndLoading() { AudioManager::Current().Play(MusicType::Town); }

// Without a loading manager the hospital counts as closed: the lock shows and ButtonHospital
// refuses before it reaches Travel.
bool WorldController::IsHospitalOpen() {
  LoadingManager* loading = LoadingManager::Instance();
  return loading && loading->IsPlayable(kHospital);
}

void WorldController::PlayAnim() {
  for (const engine::Ref<engine::Object>& house : animations) {
    // Each its own delay, so the houses do not bounce in step.
    const float delay = engine::Random::Range(0.0f, kMaxDelay);
    // The tween keeps a Ref and looks the house up only when the delay ends, as the house may be
    // gone by then.
    TweenExtensions::Float(delay, [house] {
      if (engine::Object* o = house.Get()) PlayHouse(*o);
    });
  }
}

void WorldController::ShowMap(bool shown) {
  if (engine::Object* m = map.Get()) m->SetActive(shown);
  if (engine::Object* i = info.Get()) i->SetActive(!shown);
}

Callback<> WorldController::PanelOpen(std::string word) {
  return engine::WhileAlive(engine::Ref<WorldController>(this), [word = std::move(word)](WorldController& w) {
    // This also drops house clips still waiting for their delay; PlayAnim gives every house a new
    // delay when the map comes back.
    TweenExtensions::KillAll();
    w.ShowMap(false);
    // With the word Shop the event reads Button_, the version, then _Shop_World; PanelClose builds
    // the same name with Back_ in front.
    LogEvent("Button_" + GameUtils::Version() + "_" + word + "_World");
  });
}

Callback<> WorldController::PanelClose(std::string word) {
  return engine::WhileAlive(engine::Ref<WorldController>(this), [word = std::move(word)](WorldController& w) {
    const std::string back = "Back_" + GameUtils::Version() + "_" + word + "_World";
    // A bank opened from the money bar over another panel goes back to that panel, not to the map.
    if (PanelController* panels = PanelController::Instance; word == "Bank" && panels && panels->IsLockedBank()) {
      // Leaves before ShowMap, PlayAnim and the interstitial: the other panel is still up, so the
      // map must stay hidden and only the event is sent.
      LogEvent(back);
      return;
    }
    w.ShowMap(true);
    w.PlayAnim();
    AskInterstitial();
    LogEvent(back);
  });
}

void WorldController::ButtonSetting() {
  if (GameManager::IsAction) return;
  PopupController* popups = PopupController::Instance;
  if (!popups) {
    engine::Log::Warning("WorldController: no popup controller in the town; press refused");
    return;
  }
  // The banner goes with the settings popup: the open action shows it, and the close action hides
  // it after asking for an interstitial.
  popups->OpenSetting(
      [] {
        if (AdsManager* ads = AdsManager::Instance) ads->ShowBanner();
      },
      [] {
        AskInterstitial();
        if (AdsManager* ads = AdsManager::Instance) ads->HideBanner();
      });
}

void WorldController::Travel(const char* scene) {
  LoadingManager* loading = LoadingManager::Instance();
  if (!loading) {
    engine::Log::Warning(std::string("WorldController: no loading manager to go to ") + scene);
    return;
  }
  // A second press while the loading screen already covers the town.
  if (loading->IsShown()) return;
  // Nothing is stopped until the loading manager is found and idle, so a refused press leaves the
  // town's tweens and music running.
  TweenExtensions::KillAll();
  AudioManager::Current().StopMusic();
  loading->LoadScene(scene, 1);
}

void WorldController::ButtonHome() { Travel("Home"); }

void WorldController::ButtonHospital() {
  if (!IsHospitalOpen()) {
    engine::Log::Info("Town: the hospital is not in the game yet; press refused");
    if (engine::Object* lock = hospitalLock.Get()) {
      // Starts from rest, so quick presses do not wind it up.
      _lockSwing.Kill();
      lock->transform().SetLocalRotation(0);
      // Four yoyo loops of 0.1 seconds turn the lock to 12 degrees, back to 0, to 12 and back, so
      // after 0.4 seconds it rests at 0. An odd count would leave it tilted.
      _lockSwing = TweenLocalRotation(*lock, kLockSwing, 0.1f, engine::Ease::InOutSine).SetLoops(4, engine::LoopType::Yoyo);
    }
    return;
  }
  Travel(kHospital);
}

void WorldController::ButtonBank() {
  if (PanelController* panels = Panels()) panels->OpenBank(PanelOpen("Bank"), PanelClose("Bank"));
}

void WorldController::ButtonFoodShop() {
  if (PanelController* panels = Panels()) panels->OpenShop(PanelOpen("Shop"), PanelClose("Shop"), 1);
}

void WorldController::ButtonFashionShop() {
  if (PanelController* panels = Panels()) panels->OpenFashion(PanelOpen("Fashion"), PanelClose("Fashion"));
}

void WorldController::ButtonMiniGames() {
  PanelController* panels = Panels();
  if (!panels) return;
  panels->OpenMiniGames(PanelOpen("MiniGames"), PanelClose("MiniGames"), [] {
    AudioManager::Current().StopAll();
    GameManager::IsPlaying = true;
  });
}
