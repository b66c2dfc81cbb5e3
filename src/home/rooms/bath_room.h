#pragma once
// The bathroom: the toilet and the bathtub the cat is carried to, soap and shower for a bath
// that takes the dirt marks off, the toothbrush, the medicine box whose table shares the
// kitchen's, and the sink that opens the hand-washing view over the room.
#include <cstdint>
#include <vector>

#include "framework/event.h"
#include "platform/base/json.h"
#include "home/rooms/room_parts.h"
#include "platform/tween/tween_handle.h"

class ButtonScaleAnimation;
class FxBumble;
class FxBumbleFly;

namespace Home {

class BathRoom : public engine::Component {
 public:
  enum class State : std::int32_t { None = 0, Bath = 1 };
  static std::string_view StateName(State s);

  static constexpr int kMaxPools = 10;
  static constexpr float kPointerStill = 0.02f;  // world units the pointer must move to count
  static constexpr float kLatherSpacing = 1.0f;  // world units between two lather bubbles
  static constexpr float kRinseSeconds = 1.0f;
  static constexpr float kScrubDirty = 5;        // points for each mark scrubbed
  static constexpr float kRinseDirty = 10;       // points for each scrubbed mark rinsed

  // Editor fields.
  engine::Ref<engine::Object> toilet;   // its second child is the seat point
  engine::Ref<engine::Object> bathtub;  // the bathing cat is attached here
  engine::Ref<engine::Image> iconSoap;
  std::string iconSoapNormal;
  std::string iconSoapDrag;
  engine::Ref<engine::Image> medicalBox;
  std::string medicalBoxClose;
  std::string medicalBoxOpen;
  engine::Ref<engine::Object> notiClose;
  engine::Ref<engine::Object> notiOpen;
  std::int32_t characterMask = 1 << 3;  // the cat's body shape
  std::int32_t teethMask = 1 << 5;      // the cat's teeth shape
  engine::Ref<engine::Object> particle;  // the shower's water
  engine::Ref<FxBumble> bubbleTemplate;
  std::vector<std::string> bumbles;      // the foam pictures
  engine::Ref<engine::Object> poolRect;  // new foam bubbles go here
  engine::Ref<engine::Object> teethBefore;
  engine::Ref<engine::Object> teethAfter;
  engine::Ref<engine::Object> teethPoint;
  engine::Ref<engine::Object> teethPoolRect;
  engine::Ref<FxBumbleFly> teethTemplate;
  float teethFoamScale = 0.1f;           // tooth foam is this part of a foam picture's size
  engine::Ref<engine::Object> front;   // the controls above the cat; kept above it
  engine::Ref<engine::Object> tubHit;  // the bathtub's control, away while the cat bathes
  engine::Ref<engine::Object> washHand;  // the hand-washing view, hidden until the sink opens it
  // The view's back button; without one the bathroom looks for a "ButtonBack" inside the view.
  engine::Ref<ButtonScaleAnimation> backSink;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

  State CurrentState() const { return state; }
  bool IsBath() const { return state == State::Bath; }
  void SetState(State s) { state = s; }
  // The medicine box is open and its table out.
  bool ActiveFoodTable() const { return _activeFoodTable; }

  engine::Object* Toilet() const;
  engine::Object* Bathtub() const;
  engine::Vec2 MedicalBoxPosition() const;

  // Taps and presses on the room's things.
  void ShowItem();
  void ButtonToilet();
  void ButtonBath();
  void ButtonSoap();
  void ButtonBathEnter();
  void ButtonBathExit();
  void ButtonTeeth();
  void ButtonSink();
  void ButtonBackSink();

  // Hides every foam bubble at once (the cat left the bath).
  void DisableAllPools();
  // Shows the medicine box open or closed, and the table with it.
  void ActiveMedicalBox(bool active);
  // Closes the medicine box with its sound (the cat was picked up).
  void DisableFoodTable();
  // The tutorial closes the box the same way once the medicine is given.
  void DisableItem();

  // Reads for the dump and tests.
  const std::vector<engine::Ref<FxBumble>>& Pools() const { return pools; }
  const std::vector<engine::Ref<FxBumble>>& Follows() const { return follows; }
  const std::vector<engine::Ref<FxBumbleFly>>& TeethPools() const { return teethPools; }
  const std::vector<int>& ScrubbedIds() const { return _ids; }
  bool IsSoap() const { return _isSoap; }
  bool IsSoapResult() const { return _isSoapResult; }
  bool IsBrushing() const { return _isBrushing; }
  bool IsTeeth() const { return _isTeeth; }
  bool IsRinsing() const { return _t.IsActive(); }
  bool IsSinkOpen() const { return _isSink; }
  engine::Json DumpBath() const;

  State state = State::None;

 private:
  // The cat goes into the toilet or the bathtub at once, unless busy or in the tutorial.
  // `action` names the button to the tutorial's gate.
  void SendCatTo(std::string_view item, std::string_view action);
  // Soap and shower.
  void ReleaseSoap();
  void FindSoap();
  void Shower();
  void Rinse();
  // Toothbrush.
  void FindTeeth();
  void ReleaseTeeth();
  void PutBrushBack();
  // Sink.
  void CloseSink();
  void HookBackSink();
  void ShowRoom(bool shown);
  // Foam.
  FxBumble* GetFollow();
  FxBumble* GetPools();
  FxBumbleFly* GetFxTeeth();
  void Dress(engine::Component& bubble, engine::Vec2 point, float scale);
  // The box closed by something other than its own tap.
  void CloseBox(bool sound);

  std::vector<engine::Ref<FxBumble>> pools;
  std::vector<engine::Ref<FxBumble>> follows;
  std::vector<engine::Ref<FxBumbleFly>> teethPools;
  std::vector<int> _ids;
  engine::Vec2 _originSoap;
  engine::Vec2 _instancePosition;
  engine::Vec3 _position;
  bool _isSoap = false;
  bool _isSoapResult = false;
  bool _isBrushing = false;
  bool _isTeeth = false;
  bool _activeFoodTable = false;
  bool _isSink = false;     // the hand-washing view is open
  bool _leavingSink = false;  // its back button was pressed; the interstitial may still show
  bool _hidDisplay = false;   // the sink slid the display away and brings it back
  engine::TweenHandle _t;
  Event<>::Subscription _backSink;
};

}  // namespace Home
