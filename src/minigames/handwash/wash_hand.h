#pragma once
// The sink of the bathroom: two dirty paws over a basin, a soap bar, a tap and a rubber duck.
// The player lathers each paw with the soap, turns the tap on and holds the soaped paws under
// the running water until they come out clean; on a day the cat still had to wash its hands,
// two clean paws pay one coin. The bathroom shows and hides this view; its back button is also
// heard by the bathroom, which closes the view.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/event.h"
#include "minigames/handwash/bubble_pool.h"
#include "platform/base/json.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/ref.h"
#include "platform/tween/tween_handle.h"
#include "shared/coin_counter.h"

class ButtonScaleAnimation;

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

namespace Handwash {

class WashHand : public engine::Component {
 public:
  static constexpr int kBubblesPerPaw = 10;
  static constexpr float kBubbleSpacing = 1.0f;  // world units the soap moves between two bubbles
  static constexpr float kWashDistance = 4.5f;   // world units from a paw's point to the water
  static constexpr float kFillSeconds = 2.0f;
  static constexpr float kFillFadeSeconds = 1.0f;
  static constexpr float kDrainSeconds = 2.0f;
  static constexpr float kDrainedScale = 0.2f;
  static constexpr float kDirtFadeSeconds = 0.5f;
  static constexpr float kSparkleSeconds = 2.0f;
  static constexpr float kTapOnDegrees = -45.0f;  // the handle turned an eighth while the water runs
  static constexpr float kTapTurnSeconds = 0.25f;

  // Editor fields. Child 0 of each paw is the point that must come under the water.
  engine::Ref<engine::Object> leftHand;
  engine::Ref<engine::Object> rightHand;
  engine::Ref<engine::Image> iconSoap;
  std::string soapNormal;  // the soap lying on its dish
  std::string soapHeld;    // the soap in the finger, lifted
  engine::Ref<engine::Object> duck;
  std::vector<engine::Ref<engine::Object>> points;  // where the duck swims
  engine::Ref<engine::Object> particle;  // the running water; its position is where it falls
  engine::Ref<engine::Image> water;      // the basin's water: its scale and alpha are the level
  engine::Ref<engine::Image> leftHandDirty;
  engine::Ref<engine::Image> rightHandDirty;
  engine::Ref<engine::Object> leftStarFx;
  engine::Ref<engine::Object> rightStarFx;
  engine::Ref<FxBumble> bubbleTemplate;
  std::vector<std::string> bumbles;  // bubble pictures
  float minPosition = -4.6f;  // world y range of the paws
  float maxPosition = -0.4f;
  std::int32_t characterMask = 1 << 20;  // UI-collision layers of the paws and of the water
  std::int32_t itemMask = 1 << 21;
  engine::Ref<ButtonScaleAnimation> tapButton;
  engine::Ref<ButtonScaleAnimation> backButton;
  // The view's own coin counter: the home's display is hidden while the sink is open.
  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::Object> coinTarget;

  // Run-time state.
  BubbleList poolLeft;
  BubbleList poolRight;
  bool useSoap = false;
  bool useWash = false;
  bool canDuckSwim = false;
  bool isSoapLeft = false;
  bool isSoapRight = false;
  bool isWashLeft = false;  // washed clean while the view is shown
  bool isWashRight = false;
  bool leftHandWashed = false;  // washed clean during this visit to the home
  bool rightHandWashed = false;
  float leftDeltaY = 0;
  float rightDeltaY = 0;
  float leftAngle = 0;
  float rightAngle = 0;
  engine::Vec3 mousePosition{};
  engine::Vec3 position{};  // the soap's world point
  std::optional<engine::Vec2> instancePosition;  // where the last bubble went; none yet
  float leftDistance = 0;
  float rightDistance = 0;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Controls.
  void ButtonSoap();
  void ButtonWash();
  void OnHandDown(bool isLeft, engine::Vec2 finger);
  void OnHandDrag(bool isLeft, engine::Vec2 finger);
  void OnDuckDown();
  void OnDuckDrag(engine::Vec2 finger);
  void OnDuckUp(engine::Vec2 finger);
  void OnBackButton();

  // Reads for the dump and tests.
  int DuckPoint() const { return _duckPoint; }
  bool DuckSwimming() const;
  engine::Json DumpWashHand() const;

 private:
  struct Rest {
    engine::Vec3 soap{};
    engine::Vec3 duck{};
    engine::Vec3 leftHand{};
    engine::Vec3 rightHand{};
    float leftAngle = 0;
    float rightAngle = 0;
  };

  void Show();
  void RecordRest();
  void FollowSoap();
  void DropSoap();
  void Soap(engine::Vec2 at);
  void AddBubble(bool isLeft, engine::Vec2 at);
  FxBumble* MakeBubble(engine::Object& paw);
  void MeasureWater();
  void WashPaw(bool isLeft);
  void CheckReward();
  void PayCoin();
  void WaterOn();
  void WaterOff();
  void KillWaterTweens();
  void TurnTap(float degrees, float seconds);
  void KillDuckTweens();
  void DuckToRest();
  void Swim();
  void SetDirt(bool isLeft, float alpha);
  void PawsToRest();
  engine::Object* Paw(bool isLeft) const;

  Rest _rest;
  CoinCounter _coins{coinText, LockedType::Coin};
  bool _recorded = false;
  bool _wasPressed = false;
  bool _sinkSounding = false;
  int _duckPoint = -1;
  engine::TweenHandle _duckMove;
  engine::TweenHandle _duckTurn;
  engine::TweenHandle _waterScale;
  engine::TweenHandle _waterFade;
  engine::TweenHandle _leftDirt;
  engine::TweenHandle _rightDirt;
  engine::TweenHandle _pawSquash;
  engine::TweenHandle _tapTurn;
  Event<>::Subscription _tapClick;
  Event<>::Subscription _backClick;
};

}  // namespace Handwash
