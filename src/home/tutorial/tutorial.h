#pragma once
// The first-run tutorial's overlay: a dimming over the home, one highlighted room button at a
// time above it, a pointing hand that shows each gesture, and its own money bar for the coins
// earned while the home's display is hidden. It is created at boot while the tutorial is
// pending, survives the load of the home scene and destroys itself when the player comes back
// to the living room at the end.
#include <string>
#include <string_view>
#include <vector>

#include "framework/callback.h"
#include "framework/event.h"
#include "framework/loading/i_asset_object.h"
#include "framework/singleton.h"
#include "platform/base/math.h"
#include "platform/scene/ref.h"
#include "platform/tween/tween_handle.h"
#include "shared/coin_counter.h"

namespace engine {
class Canvas;
class Image;
class Object;
class Text;
}  // namespace engine

namespace Home {

class Tutorial : public SingletonLate<Tutorial>, public IAssetObject {
 public:
  static constexpr float kFadeDelay = 0.3f;
  static constexpr float kFadeTime = 0.3f;
  static constexpr float kDimAlpha = 0.8f;
  static constexpr float kHandSpeed = 5;  // world units a second
  static constexpr float kMoneySlide = 0.3f;
  static constexpr int kCoinIcons = 5;

  // Editor fields.
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Object> btnKitchen;
  engine::Ref<engine::Object> btnBathroom;
  engine::Ref<engine::Object> btnBedRoom;
  engine::Ref<engine::Object> btnLivingRoom;
  engine::Ref<engine::Object> hand;
  engine::Ref<engine::Object> top;
  engine::Ref<engine::Object> coinTarget;
  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::Text> gemText;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void AddOnDestroyListener(Callback<> callback) override { _onDestroy = std::move(callback); }

  // Highlights the next room button: kitchen, bathroom, bedroom, living room.
  void Show();
  // Fades the dimming in, then shows the hand and `btn`.
  void ShowBg(engine::Object& btn);
  // The hand moves from `origin` to `target` again and again.
  void ShowHand(engine::Vec2 origin, engine::Vec2 target);
  // The hand stands still at `position`.
  void ShowHand(engine::Vec2 position);
  void HideHand();
  // Shows the hand the running step's row for `action` asks for, in the room the player is in.
  void Point(std::string_view action);
  void ShowMoney();
  // Flies `value` coins into the overlay's bar, then slides the bar out.
  void CollectCoin(int value);

  // Goes away without finishing: a tutorial given up for free play.
  void Dismiss();

  // Taps on the four highlighted room buttons.
  void ButtonKitchen();
  void ButtonBath();
  void ButtonBed();
  void ButtonLiving();

  bool IsFading() const { return _isFading; }

  // Reads for the dump and tests.
  int NextButton() const { return _step; }
  bool IsHandShown() const;
  bool IsHandMoving() const { return _tween.IsActive(); }
  engine::Vec2 HandPosition() const;
  bool IsBgShown() const;
  // The highlighted button now shown: "kitchen", "bath", "bed", "living" or "".
  std::string ShownButton() const;
  int ShownCoins() const { return _coins.Shown(); }
  bool IsMoneyShown() const;

 private:
  void HideBg(engine::Object* btn);
  void SlideTop(bool in);
  void WriteMoney();
  void Finish();
  void HookButton(const engine::Ref<engine::Object>& btn, void (Tutorial::*press)());

  int _step = 0;
  engine::TweenHandle _tween;
  engine::TweenHandle _fade;
  engine::TweenHandle _topTween;
  Callback<> _onDestroy;
  bool _isFading = false;
  engine::Vec2 _topShown;
  CoinCounter _coins{coinText, LockedType::Coin};
  CoinCounter _gems{gemText, LockedType::Gem};
  std::vector<Event<>::Subscription> _clicks;
};

}  // namespace Home
