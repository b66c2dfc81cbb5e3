#pragma once
// The developer's screen for ads: a button per request the game makes of the ads manager
// (interstitials timed or not, with or without the 2 s wait, the rewarded video, the banner,
// the app-open ad and a fresh consent question) and the manager's fields shown live, so every
// path can be tried by hand. Used by the AdsLab scene.
#include <string>
#include <vector>

#include "framework/event.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace engine {
class Text;
}
class ButtonScaleAnimation;

class AdsLab : public engine::Component {
 public:
  static constexpr float kDelay = 2;  // the room switch's wait before its interstitial

  engine::Ref<ButtonScaleAnimation> timed;
  engine::Ref<ButtonScaleAnimation> timedDelayed;
  engine::Ref<ButtonScaleAnimation> untimed;
  engine::Ref<ButtonScaleAnimation> untimedDelayed;
  engine::Ref<ButtonScaleAnimation> rewarded;
  engine::Ref<ButtonScaleAnimation> appOpen;
  engine::Ref<ButtonScaleAnimation> bannerShow;
  engine::Ref<ButtonScaleAnimation> bannerHide;
  engine::Ref<ButtonScaleAnimation> resetConsent;
  engine::Ref<ButtonScaleAnimation> parentChoice;  // the parent's ads choice, behind the gate
  // The manager's fields, in two columns.
  engine::Ref<engine::Text> fieldsLeft;
  engine::Ref<engine::Text> fieldsRight;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;

  // The two columns as shown.
  std::string LeftColumn() const;
  std::string RightColumn() const;

 private:
  void ButtonInterstitial(bool waitTime, float delay);
  void ButtonRewarded();
  void ButtonAppOpen();
  void ButtonBanner(bool shown);
  void ButtonResetConsent();
  void ButtonParentChoice();

  int _interstitialRequests = 0;
  int _interstitialsEnded = 0;
  std::string _lastReward = "none";
  std::vector<Event<>::Subscription> _clicks;
};
