#pragma once
// The consent form, drawn in the game and addressed to the parent: a big picture, "Accept" and
// "Refuse" side by side at the same size, "Choose purposes" below them (the ten purposes with a
// toggle each and a confirm), and a "Later" a child may press, which stores nothing. Every
// answer but "Later" waits behind the grown-ups' gate. It attaches itself to the engine's own
// consent service when it wakes; it shows above every other screen, so the held loading screen
// stays behind it.
#include <array>
#include <functional>
#include <vector>

#include "framework/event.h"
#include "framework/singleton.h"
#include "platform/scene/ref.h"
#include "platform/services/ads/house_ad_presenter.h"

namespace engine {
class Image;
class LocalConsentService;
}  // namespace engine
class ButtonScaleAnimation;

class ConsentForm : public Singleton<ConsentForm>, public engine::HouseAdPresenter {
 public:
  static constexpr int kPurposes = 10;

  engine::Ref<engine::Object> root;
  engine::Ref<engine::Object> main;      // the two answers and the way to the purposes
  engine::Ref<engine::Object> purposes;  // the toggles and the confirm
  engine::Ref<ButtonScaleAnimation> accept;
  engine::Ref<ButtonScaleAnimation> refuse;
  engine::Ref<ButtonScaleAnimation> choose;
  engine::Ref<ButtonScaleAnimation> later;
  engine::Ref<ButtonScaleAnimation> back;
  engine::Ref<ButtonScaleAnimation> confirm;
  // One purpose row (a toggle and its name), copied once per purpose, `rowHeight` apart.
  engine::Ref<engine::Object> rowTemplate;
  float rowHeight = 128;
  std::string toggleOn;
  std::string toggleOff;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;

  // engine::HouseAdPresenter: only the form is ours; ads are drawn by HouseAdScreens.
  void ShowInterstitialCard(engine::HousePlace, float, std::function<void()>) override {}
  void ShowRewardedClip(float, std::function<void()>, std::function<void()>) override {}
  void ShowAppOpenCard(std::function<void()>) override {}
  void SetBannerVisible(bool) override {}
  void ShowConsentForm(const std::string& language, std::function<void(engine::ConsentAnswer)> onChoice) override;
  void Dismiss() override;

  bool Shown() const { return bool(_onChoice); }
  bool PurposesShown() const;

  // The gate was passed for the form that is up: its answers no longer ask for it.
  bool Unlocked() const { return Shown() && _unlocked; }
  // The form that is up was opened behind the gate (from the settings): it asks for it no more.
  void GatePassed() { _unlocked = Shown(); }

  // The buttons' work, also for the driver: each answers the pending form once; all but Later
  // (and the purposes page's own buttons, reached through the gate) open the gate first.
  void ButtonAccept();
  void ButtonRefuse();
  void ButtonChoose();
  void ButtonLater();
  void ButtonBack();
  void ButtonConfirm();
  void ButtonToggle(int purpose);  // 1..10

 private:
  void BuildRows();
  void ShowToggle(int index);
  void Answer(engine::ConsentAnswer answer);
  // Runs `action` once a grown-up has passed the gate (at once when already passed).
  void BehindGate(void (ConsentForm::*action)());
  void Accept();
  void Refuse();
  void OpenPurposes();
  engine::LocalConsentService* Service() const;

  std::function<void(engine::ConsentAnswer)> _onChoice;
  std::array<bool, kPurposes> _toggles{};
  bool _unlocked = false;
  std::vector<engine::Ref<engine::Image>> _toggleImages;
  std::vector<Event<>::Subscription> _clicks;
};
