#pragma once
// The dentist's room: the game of five stages that treats the cat's bad tooth. The cat sits in
// the chair with its mouth open; the player pulls the food bits out with the tweezer and brushes
// the plaque away (or with the U-brush, unlocked for one game by a video), finds the bad tooth
// with the x-ray, zooms in and sprays the germs with the gun, drills the broken pieces off and
// fits a new tooth from the row of nine, which pays 100 coins (200 with a video). The room owns
// the stages, the tool in hand, the sliding tool tray, the progress bar, the idle hints, the
// x-ray scan and the zoom and flash; the mouth (DentistPatientCharacter) and the germs
// (VirusController) report their progress back to it. Every showing starts a new game.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/callback.h"
#include "platform/base/json.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class Image;
class Object;
class Text;
class SkeletonGraphic;
}  // namespace engine

namespace Hospital {

class DentistPatientCharacter;
class VirusController;
class Sprinkle;
class Pulse;

class DentistRoom : public engine::Component {
 public:
  enum class GameStage : std::int32_t { None = 0, TweezerAndBrush = 1, Xray = 2, Gun = 3, Drill = 4, New_Teeth = 5 };
  enum class ToolState : std::int32_t { None = 0, Tweezer = 1, Brush = 2, U_Brush = 3, Xray = 4, Gun = 5, Drill = 6, New_Teeth = 7 };
  static std::string_view StageName(GameStage s);
  static std::string_view ToolName(ToolState t);

  // The four progress entries: each finished item is worth 1.
  static constexpr float kTweezerMax = 12, kBrushMax = 13, kGunMax = 10, kDrillMax = 4;
  static constexpr float kStageOneTotal = kTweezerMax + kBrushMax;
  static constexpr float kBrushNearlyFull = 0.015f;
  static constexpr float kBarHideSeconds = 4;
  static constexpr float kTweezerReach = 0.15f;  // world units from the tip to a food bit
  static constexpr float kXrayReach = 1.1f;      // world units from the lens to the bad tooth
  static constexpr float kSteady = 0.05f;        // world units a scanning hand may wander a frame
  static constexpr float kAxisPerPixel = 0.1f;   // mouse-axis units of one layout pixel's movement
  static constexpr float kHintAfter = 3;
  static constexpr float kHintSeconds = 1.5f;
  static constexpr float kTrayIn = 705, kTrayOut = 1800, kTraySlide = 1.5f, kTrayAppearAfter = 0.45f;
  static constexpr engine::Vec3 kXrayStart{-700, -1200, 0};
  static constexpr float kXrayArrivedY = -340, kXrayArrival = 2;
  static constexpr float kFocusSeconds = 0.5f, kFocusScale = 0.8f, kFocusOffScale = 2;
  static constexpr float kZoomDelay = 0.2f, kZoomSeconds = 1, kZoomScale = 2, kZoomFlash = 1.5f, kBackFlash = 1;
  static constexpr float kDrillStopAfter = 0.3f, kDrillDoneAfter = 1, kShakeSeconds = 1;
  static constexpr int kTeethCount = 9, kGemTeeth = 6, kTeethPrice = 99, kFreeTeeth = 9;
  static constexpr float kFitReach = 0.5f, kEndAfter = 1.5f;
  static constexpr int kReward = 100, kRewardIcons = 5;
  static constexpr float kLongestReturn = 0.5f;  // seconds; the return's rule gives far less

  // Editor fields: the patient and the germs.
  engine::Ref<DentistPatientCharacter> character;
  engine::Ref<VirusController> virusController;
  // The tray: its children are the pages, page = stage - 1 from the x-ray on, else 0.
  engine::Ref<engine::Object> tray;
  engine::Ref<engine::Object> cleanStage;  // the room with the whole cat
  engine::Ref<engine::Object> treatStage;  // the zoomed bad tooth
  engine::Ref<engine::Object> hurtTeeth;   // the bad tooth's point in the room
  // Children: 0 the tooth with germs, 1 with broken pieces, 2 repaired, 3 the finish shown 1 s.
  engine::Ref<engine::Object> hurtTeethZoom;
  engine::Ref<engine::Image> stageSlider;  // its parent is the whole bar
  std::int32_t toolMask = 1 << 22;
  // The tools. Child 2 of the tweezer, brushes and drill and child 4 of the gun is the done mark.
  engine::Ref<engine::Object> tweezer;
  engine::Ref<engine::Object> detectionPoint;  // the tweezer's tip
  engine::Ref<engine::Object> brush;
  engine::Ref<Sprinkle> brushParticle;
  engine::Ref<engine::SkeletonGraphic> u_brush;  // child 1 is its lock badge
  engine::Ref<engine::SkeletonGraphic> xRay;
  engine::Ref<engine::Object> viewPosition;  // the lens centre
  engine::Ref<engine::Image> xRayFocus;
  engine::Ref<Pulse> xRayFocusScaleAnimator;
  engine::Ref<engine::Object> xRayCatPos;  // the x-ray picture inside the lens
  engine::Ref<engine::Object> gun;
  engine::Ref<engine::SkeletonGraphic> gunAnim;
  engine::Ref<engine::Object> gunTarget;  // the spray's shape
  engine::Ref<engine::Object> drill;
  engine::Ref<Sprinkle> drillParticle;
  engine::Ref<engine::Image> tutHand;
  float drillShake = 12;  // layout pixels the zoomed tooth shakes while drilled
  // The new-tooth row: item i is tooth i + 1; child 0 its lock cover, whose child 1 is the price.
  std::vector<engine::Ref<engine::Object>> listTeeths;
  engine::Ref<Sprinkle> newTeethParticle;
  // The end panel (child 0 its card).
  engine::Ref<engine::Image> endGame;
  engine::Ref<engine::Object> btnReward;
  engine::Ref<engine::Text> endRewardText;
  engine::Ref<engine::Text> titleText;
  // What to do now, one caption a stage (index = stage - 1).
  std::vector<engine::Ref<engine::Object>> stageCaptions;
  // Where the new tooth goes, shown while the row of teeth waits.
  engine::Ref<engine::Object> gapGlow;

  // Run-time state.
  bool isAction = false;  // a scripted move runs: the tool neither moves nor is let go
  float speed = 20;
  float speedThreshold = 0.1f;
  float timeCheck = 0;
  float tutTimeCount = 0;
  bool isShowTut = false;
  engine::Ref<engine::Object> tweezeTarget;
  bool isUnlockU_Brush = false;
  bool isPlaySoundBrush = false;
  int triggerDiff = 0;
  bool isPlayingSound = false;
  int teethComplete = 0;
  float timeCheckXray = 0;
  float timeStartScan = 1;
  float timeEndScan = 2;
  bool isScaning = false;
  bool isOnFocus = false;
  engine::Ref<engine::Object> currentTeeth;
  int curNewTeethId = 0;
  engine::Vec3 currentTeethOriginPos;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

  GameStage Stage() const { return _curGameStage; }
  ToolState Tool() const { return _curToolState; }
  // The progress entry of a tool (the U-brush shares the brush's); null for the x-ray and a tooth.
  static std::optional<ToolState> ProgressKey(ToolState tool);
  float Current(ToolState key) const;
  static float Max(ToolState key);

  // Controls.
  void UseDentistTool(int id);
  void UnlockU_Brush();
  void OnClickTeeth(int id);
  void OnClickBuyTeeth(int id);
  void OnClickButtonX2Reward();

  // Reports of the patient's parts and the germs.
  void UpdateSlider(float value);
  void BrushTeeth(int id, float brushTime);
  void UseBrushParticle(bool on);
  void UseDrillParticle(bool on);
  void HandleDrillSoundAndEffect(bool active);
  void CompleteDrillTeeth();
  void SetAnimGun(bool on);
  // The pointer moved since the last frame (a brush scrubbing, not held still).
  bool PointerMoved() const;

  // The new-tooth row (also after the bank closes).
  void LoadListTeeth();
  void SetTextPriceTeeth();

  // Reads for the dump, the hints and tests.
  bool EndPanelShown() const;
  engine::Json DumpRoom() const;

 private:
  struct ToolRest {
    engine::Ref<engine::Object> tool;
    engine::Vec3 origin;
    engine::TweenHandle back;
  };

  // The game and its stages.
  void ResetGame();
  void ResetTools();
  void OpenGameStage();
  void CompleteTool(ToolState tool);
  void CompleteStage();
  void ChangeToolTray(GameStage stage);
  void ShowPage(int index);
  int PageIndex(GameStage stage) const;
  void SetZoomChild(int shown);
  void ShowCaption();
  // A delayed step of this game: it does nothing once a new game has begun.
  Callback<> ThisGame(Callback<> step);

  // The tool in hand.
  void RecordRest();
  ToolRest* RestOf(ToolState tool);
  engine::Object* Held() const;
  void MoveTool();
  void CheckRelease();
  void ReleaseTool();
  void ReturnTool(ToolState tool);
  void PlaceToolsAtRest();
  void TweezeTeethGarbages(float pull);
  void UseU_Brush(bool on);
  void LockU_Brush();
  void EnableGun(bool on);

  // The bar.
  void ShowBar(bool shown);
  bool BarShown() const;
  void SetBar(float ratio, bool doneSound);
  void CheckSliderTime(float dt);

  // The x-ray.
  void EnableXray();
  void ScanXRay(float dt);
  void ResetScan();
  void TurnOnFocus();
  void TurnOffFocus();
  void UpdateXrayPicture();

  // The zoom and the flash.
  void ViewToTeeth(Callback<> then);
  void BackToRoom(Callback<> then);
  void Flash(float seconds, Callback<> white);
  void StopDrillEffect();
  void Shake();
  void StopShake();

  // Hints.
  void CheckHint(float dt);
  void ShowTutTweeze();
  void ShowTutXray();
  void ShowTutNewTeeth();
  void ShowHint(engine::Vec2 from, engine::Vec2 to);
  void ResetTimeTut();
  void SetTutTweezeTarget();

  // New teeth and the end.
  void UnlockNewTeeth(int id);
  void SetNewTeeth();
  void EndGame();

  // The pointer in world units.
  static engine::Vec2 PointerWorld();

  GameStage _curGameStage = GameStage::None;
  ToolState _curToolState = ToolState::None;
  std::array<float, 8> _current{};  // keyCurrentSlider, by ToolState
  std::array<ToolRest, 6> _rest;    // tweezer, brush, U-brush, x-ray, gun, drill
  bool _restRecorded = false;
  engine::Vec2 _position;           // the pointer where the held tool last moved
  engine::Vec2 _lastPointer;        // layout pixels at the end of the last frame
  bool _wasPressed = false;
  int _currentTray = 0;
  unsigned _game = 0;
  engine::Vec3 _zoomRest;           // the zoomed tooth's place, where its shake returns
  engine::Vec2 _roomRest;
  int _rewardPaid = 0;
  bool _fitted = false;             // a tooth is in: the end panel comes
  engine::TweenHandle _barTween;
  engine::TweenHandle _traySlide;
  engine::TweenHandle _xrayMove;
  engine::TweenHandle _focusFade;
  engine::TweenHandle _focusScale;
  engine::TweenHandle _shake;
  engine::TweenHandle _drillStop;
  engine::TweenHandle _drillDone;
  engine::TweenHandle _hint;
  engine::TweenHandle _zoomMove;
  engine::TweenHandle _zoomScale;
  engine::TweenHandle _panelFade;
  engine::TweenHandle _cardGrow;
};

}  // namespace Hospital
