#pragma once
// Draws the house-ad service's ads: the interstitial card of a place in the game, the rewarded
// clip of the cat at play with its progress ring, the app-open card and the banner strip, each
// with its "Ad" mark, above every other screen (the loading screen too). It attaches itself to
// the engine's house-ad service when it wakes and detaches when it goes. The ads run on real
// time, as a network's do, so a paused game does not freeze them.
#include <functional>
#include <vector>

#include "framework/event.h"
#include "framework/singleton.h"
#include "platform/scene/ref.h"
#include "platform/services/ads/house_ad_presenter.h"
#include "services/house_ads/house_ad_card.h"

namespace engine {
class HouseAdService;
class Image;
class Text;
class SkeletonGraphic;
}  // namespace engine
class ButtonScaleAnimation;

class HouseAdScreens : public Singleton<HouseAdScreens>, public engine::HouseAdPresenter {
 public:
  enum class Screen { None, Interstitial, Rewarded, AppOpen };

  engine::Ref<engine::Object> banner;
  engine::Ref<engine::Object> interstitial;
  engine::Ref<engine::Image> interstitialPicture;
  engine::Ref<engine::Text> interstitialTitle;
  engine::Ref<engine::Text> interstitialBody;
  engine::Ref<engine::Object> interstitialWait;  // counts down to the close button
  engine::Ref<engine::Image> interstitialWaitFill;
  engine::Ref<engine::Text> interstitialWaitSeconds;
  engine::Ref<ButtonScaleAnimation> interstitialClose;
  engine::Ref<engine::Object> rewarded;
  engine::Ref<engine::SkeletonGraphic> rewardedCat;
  engine::Ref<engine::Object> rewardedYarn;
  engine::Ref<engine::Image> rewardedRingFill;
  engine::Ref<engine::Text> rewardedSeconds;
  engine::Ref<engine::Object> rewardedCaption;
  engine::Ref<engine::Object> rewardedDone;
  engine::Ref<ButtonScaleAnimation> rewardedClose;
  engine::Ref<engine::Object> appOpen;
  engine::Ref<ButtonScaleAnimation> appOpenClose;
  std::vector<HouseAdCard> cards;  // one per place, in HousePlace order

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // engine::HouseAdPresenter
  void ShowInterstitialCard(engine::HousePlace place, float closeDelay, std::function<void()> onClosed) override;
  void ShowRewardedClip(float seconds, std::function<void()> onFinished, std::function<void()> onClosed) override;
  void ShowAppOpenCard(std::function<void()> onClosed) override;
  void SetBannerVisible(bool visible) override;
  // The consent form is drawn by ConsentForm beside this component.
  void ShowConsentForm(const std::string& language, std::function<void(engine::ConsentAnswer)> onChoice) override;
  void Dismiss() override;

  Screen Shown() const { return _screen; }
  bool CloseShown() const;

 private:
  // Moves the screen shown on by `seconds` of real time.
  void Advance(float seconds);
  // Where the yarn ball is at `t` seconds into the clip, from where it rests: it bounces around
  // the cat.
  static engine::Vec2 YarnAt(float t);
  void Open(Screen screen, const engine::Ref<engine::Object>& root);
  void Close();
  void ShowClip(float t);
  void ShowWait(float t);
  void BindButtons();
  engine::HouseAdService* Service() const;

  Screen _screen = Screen::None;
  float _elapsed = 0;
  float _closeDelay = 0;
  float _clipSeconds = 0;
  bool _clipEnded = false;
  std::function<void()> _onClosed;
  std::function<void()> _onFinished;
  engine::Vec2 _yarnHome;
  std::vector<Event<>::Subscription> _clicks;
};
