// The dentist's room: its fields, a new game at every showing, the stages and the tool tray.
#include "hospital/dentist_room.h"

#include "framework/audio/audio_manager.h"
#include "framework/object_tweens.h"
#include "hospital/dentist_touch.h"
#include "hospital/patient.h"
#include "hospital/pulse.h"
#include "hospital/sprinkle.h"
#include "hospital/virus_controller.h"
#include "platform/engine/engine.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/skeleton/skeleton_graphic.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text.h"
#include "platform/tween/tween_manager.h"
#include "shared/money.h"

namespace Hospital {

// The switch has no default, so a number cast to GameStage that matches no stage drops out of it
// and reads "?".
std::string_view DentistRoom::StageName(GameStage s) {
  switch (s) {
    case GameStage::None: return "None";
    case GameStage::TweezerAndBrush: return "TweezerAndBrush";
    case GameStage::Xray: return "Xray";
    case GameStage::Gun: return "Gun";
    case GameStage::Drill: return "Drill";
    case GameStage::New_Teeth: return "New_Teeth";
  }
  return "?";
}

std::string_view DentistRoom::ToolName(ToolState t) {
  switch (t) {
    case ToolState::None: return "None";
    case ToolState::Tweezer: return "Tweezer";
    case ToolState::Brush: return "Brush";
    case ToolState::U_Brush: return "U_Brush";
    case ToolState::Xray: return "Xray";
    case ToolState::Gun: return "Gun";
    case ToolState::Drill: return "Drill";
    case ToolState::New_Teeth: return "New_Teeth";
  }
  return "?";
}

// Only what is listed here passes through the visitor. Run-time values such as _game, _current and
// the recorded rest places are left out, while speed and speedThreshold are listed because they
// tune the tools.
void DentistRoom::Fields(engine::FieldVisitor& v) {
  v.Field("character", character);
  v.Field("virusController", virusController);
  v.Field("tray", tray);
  v.Field("cleanStage", cleanStage);
  v.Field("treatStage", treatStage);
  v.Field("hurtTeeth", hurtTeeth);
  v.Field("hurtTeethZoom", hurtTeethZoom);
  v.Field("stageSlider", stageSlider);
  v.Field("toolMask", toolMask);
  v.Field("tweezer", tweezer);
  v.Field("detectionPoint", detectionPoint);
  v.Field("brush", brush);
  v.Field("brushParticle", brushParticle);
  v.Field("u_brush", u_brush);
  v.Field("xRay", xRay);
  v.Field("viewPosition", viewPosition);
  v.Field("xRayFocus", xRayFocus);
  v.Field("xRayFocusScaleAnimator", xRayFocusScaleAnimator);
  v.Field("xRayCatPos", xRayCatPos);
  v.Field("gun", gun);
  v.Field("gunAnim", gunAnim);
  v.Field("gunTarget", gunTarget);
  v.Field("drill", drill);
  v.Field("drillParticle", drillParticle);
  v.Field("tutHand", tutHand);
  v.Field("drillShake", drillShake);
  v.Field("listTeeths", listTeeths);
  v.Field("newTeethParticle", newTeethParticle);
  v.Field("endGame", endGame);
  v.Field("btnReward", btnReward);
  v.Field("endRewardText", endRewardText);
  v.Field("titleText", titleText);
  v.Field("stageCaptions", stageCaptions);
  v.Field("gapGlow", gapGlow);
  v.Field("speed", speed);
  v.Field("speedThreshold", speedThreshold);
}

// The rest places have to be recorded before ResetGame first runs, since it moves the room to
// _roomRest and the tools to their recorded origins. Without the record those are still default
// values.
void DentistRoom::Awake() { RecordRest(); }

void DentistRoom::Start() {
  // Back from the bank the prices may read otherwise.
  if (Money* money = Money::Instance)
    money->SetEventMoney(nullptr, engine::WhileAlive(engine::Ref<DentistRoom>(this), [](DentistRoom& r) { r.SetTextPriceTeeth(); }));
}

void DentistRoom::OnEnable() { ResetGame(); }

void DentistRoom::OnDisable() {
  // Left mid-game: no loop of this room may sound on in the hall.
  if (isPlaySoundBrush || isPlayingSound || _curToolState == ToolState::U_Brush || _curToolState == ToolState::Gun)
    if (AudioManager* audio = AudioManager::Instance) audio->StopCache();
  // UseBrushParticle starts its loop only while this flag is false, so a flag left set would keep
  // the brush silent in the next game.
  isPlaySoundBrush = false;
  StopDrillEffect();
  // The hand is emptied directly and not through ReleaseTool, so hiding the room completes no
  // stage, starts no return tween and plays no put-down sound.
  _curToolState = ToolState::None;
}

// The game number is copied when the step is wrapped and compared when it runs. A step wrapped in
// game 3 does nothing once ResetGame has made it 4, or once the room is gone. An empty step is
// accepted and ignored.
Callback<> DentistRoom::ThisGame(Callback<> step) {
  return engine::WhileAlive(engine::Ref<DentistRoom>(this), [game = _game, step = std::move(step)](DentistRoom& r) {
    if (r._game == game && step) step();
  });
}

void DentistRoom::ResetGame() {
  // Raised before the rest of the reset, so steps wrapped by the last game are already stale and
  // those wrapped below belong to the new one.
  ++_game;
  // The tray slide clears this flag in its completion step. A slide cut off by a new game never
  // gets that far, so the flag is cleared here.
  isAction = false;
  _fitted = false;
  _rewardPaid = 0;
  // These tweens write to some of the same positions and scales that are set below, so they are
  // stopped first. One left running would pull the tray or the room away from its starting place.
  for (engine::TweenHandle* t : {&_barTween, &_traySlide, &_xrayMove, &_focusFade, &_focusScale, &_drillDone, &_hint,
                                 &_zoomMove, &_zoomScale, &_panelFade, &_cardGrow})
    t->Kill();
  StopDrillEffect();
  if (engine::Image* panel = endGame.Get()) panel->gameObject().SetActive(false);
  if (engine::Object* b = btnReward.Get()) b->SetActive(true);
  // The room as it stands when not zoomed.
  transform().SetAnchoredPosition(_roomRest);
  transform().SetLocalScale({1, 1, 1});
  if (engine::Object* o = cleanStage.Get()) o->SetActive(true);
  if (engine::Object* o = treatStage.Get()) o->SetActive(false);
  if (engine::Object* t = tray.Get()) t->transform().SetAnchoredPosition({kTrayIn, t->transform().AnchoredPosition().y});
  ResetTools();
  LoadListTeeth();
  _current.fill(0);
  ShowBar(false);
  tutTimeCount = 0;
  isShowTut = false;
  if (engine::Image* hand = tutHand.Get()) hand->gameObject().SetActive(false);
  if (DentistPatientCharacter* p = character.Get()) p->ResetAll();
  // Germs left on the tooth of a game given up go with it.
  if (VirusController* v = virusController.Get()) v->Stop();
  SetTutTweezeTarget();
  _curToolState = ToolState::None;
  // Set before OpenGameStage, which takes the caption, the view and the tray page from
  // _curGameStage.
  _curGameStage = GameStage::TweezerAndBrush;
  OpenGameStage();
}

// Brings the tools back to the state of a fresh game: home, touchable, unmarked and switched off.
// It relies on RecordRest having run.
void DentistRoom::ResetTools() {
  PlaceToolsAtRest();
  // Only these three get their touch back, because CompleteTool turns it off for them alone; the
  // gun and the drill keep theirs.
  for (engine::Object* t : {tweezer.Get(), brush.Get(), u_brush ? &u_brush->gameObject() : nullptr}) {
    if (!t) continue;
    if (auto* touch = t->GetComponent<DentistTouch>()) touch->on = true;
  }
  for (engine::Object* t : {tweezer.Get(), brush.Get(), u_brush ? &u_brush->gameObject() : nullptr, drill.Get()})
    if (engine::Object* done = t ? t->Child(2) : nullptr) done->SetActive(false);
  if (engine::Object* done = gun ? gun->Child(4) : nullptr) done->SetActive(false);
  teethComplete = 0;
  triggerDiff = 0;
  if (xRay) xRay->gameObject().SetActive(false);
  ResetScan();
  EnableGun(false);
  SetAnimGun(false);
  if (Sprinkle* p = brushParticle.Get()) p->Stop();
  UseDrillParticle(false);
  // The unlock lasts one game, so the badge comes back with each reset.
  LockU_Brush();
}

// Caption i belongs to stage i + 1: in the Gun stage (3) only caption 2 is shown. Stage None
// matches no caption and hides them all.
void DentistRoom::ShowCaption() {
  for (std::size_t i = 0; i < stageCaptions.size(); ++i)
    if (engine::Object* c = stageCaptions[i].Get()) c->SetActive(int(i) + 1 == int(_curGameStage));
  if (engine::Object* glow = gapGlow.Get()) glow->SetActive(_curGameStage == GameStage::New_Teeth && !_fitted);
}

// Brings in what _curGameStage needs. Gun and New_Teeth change between the room and the zoomed
// tooth, so their swap of views and tray is left to the callback of the camera move. The others
// stay in the view they have and change only the tray. The x-ray stage is not opened here:
// CompleteStage calls EnableXray for it.
void DentistRoom::OpenGameStage() {
  ShowBar(false);
  ShowCaption();
  switch (_curGameStage) {
    case GameStage::New_Teeth:
      BackToRoom([this] {
        if (engine::Object* o = cleanStage.Get()) o->SetActive(true);
        if (engine::Object* o = treatStage.Get()) o->SetActive(false);
        SetTextPriceTeeth();
        ChangeToolTray(_curGameStage);
      });
      return;
    case GameStage::Gun:
      ViewToTeeth([this] {
        if (engine::Object* o = cleanStage.Get()) o->SetActive(false);
        if (engine::Object* o = treatStage.Get()) o->SetActive(true);
        ChangeToolTray(_curGameStage);
        if (VirusController* v = virusController.Get()) v->Init();
      });
      return;
    default: ChangeToolTray(_curGameStage);
  }
}

// Shows the done mark and, for the tools of the first stage, stops further touches. The two
// brushes fill one progress entry, so finishing with either one closes both.
void DentistRoom::CompleteTool(ToolState tool) {
  auto mark = [](engine::Object* t, std::size_t child, bool triggerOff) {
    if (!t) return;
    if (engine::Object* done = t->Child(child)) done->SetActive(true);
    if (triggerOff)
      if (auto* touch = t->GetComponent<DentistTouch>()) touch->on = false;
  };
  switch (tool) {
    case ToolState::Tweezer: mark(tweezer.Get(), 2, true); break;
    case ToolState::Brush:
    case ToolState::U_Brush:
      mark(brush.Get(), 2, true);
      mark(u_brush ? &u_brush->gameObject() : nullptr, 2, true);
      break;
    case ToolState::Gun: mark(gun.Get(), 4, false); break;
    case ToolState::Drill: mark(drill.Get(), 2, false); break;
    default: break;
  }
}

// Moves one stage on. ReleaseTool calls it when the tool let go has a full entry, so a stage ends
// on letting go and not at the moment its last item is done.
void DentistRoom::CompleteStage() {
  switch (_curGameStage) {
    case GameStage::TweezerAndBrush:
      // Tweezer and brush may be finished in either order. With all 12 bits out and 5 teeth
      // brushed the sum is 17 of 25, and the stage stays open until the other tool is full too.
      if (Current(ToolState::Tweezer) + Current(ToolState::Brush) < kStageOneTotal) return;
      _curGameStage = GameStage::Xray;
      EnableXray();
      return;
    case GameStage::Xray:
      // Tools are frozen from here through the zoom; ChangeToolTray lifts the freeze once the new
      // page is in.
      isAction = true;
      _curGameStage = GameStage::Gun;
      // The tooth's picture is chosen before the zoom begins, so the right one is there when the
      // view opens.
      SetZoomChild(0);
      OpenGameStage();
      return;
    case GameStage::Gun:
      _curGameStage = GameStage::Drill;
      SetZoomChild(1);
      EnableGun(false);
      if (DentistPatientCharacter* p = character.Get()) p->OpenDrillMode();
      OpenGameStage();
      return;
    case GameStage::Drill:
      _curGameStage = GameStage::New_Teeth;
      OpenGameStage();
      return;
    default: return;
  }
}

// Shows one of the four pictures and hides the others; a number outside 0 to 3 hides them all.
void DentistRoom::SetZoomChild(int shown) {
  engine::Object* zoom = hurtTeethZoom.Get();
  if (!zoom) return;
  for (int i = 0; i < 4; ++i)
    if (engine::Object* c = zoom->Child(std::size_t(i))) c->SetActive(i == shown);
}

// Xray (2) gives page 1 and New_Teeth (5) gives page 4. The range check matters for None, where s
// - 1 would be -1 and turn into a huge index when cast for Child.
int DentistRoom::PageIndex(GameStage stage) const {
  int s = int(stage);
  return s >= 2 && s <= 5 ? s - 1 : 0;
}

void DentistRoom::ShowPage(int index) {
  engine::Object* t = tray.Get();
  if (!t) return;
  for (std::size_t i = 0; i < t->ChildCount(); ++i) t->Child(i)->SetActive(int(i) == index);
  _currentTray = index;
}

// Locks the tools, empties the hand and brings in the stage's page. With a slide the lock lasts
// about 3 seconds, 1.5 out and 1.5 back.
void DentistRoom::ChangeToolTray(GameStage stage) {
  isAction = true;
  // ReleaseTool looks at this after CompleteStage, to see whether the hand was already emptied.
  _curToolState = ToolState::None;
  int index = PageIndex(stage);
  engine::Object* t = tray.Get();
  engine::Object* page = t ? t->Child(std::size_t(index)) : nullptr;
  // With no tray, or with the page already showing, there is nothing to slide, so the lock is
  // lifted at once.
  if (!t || (page && page->activeSelf())) {
    _currentTray = index;
    isAction = false;
    return;
  }
  // The first page appears without a slide, as ResetGame has just put the tray at its inner place.
  if (index == 0) {
    ShowPage(0);
    isAction = false;
    return;
  }
  AudioManager::Current().Play(SoundType::DentistTrayBack);
  float y = t->transform().AnchoredPosition().y;
  _traySlide = TweenAnchoredPosition(*t, {kTrayOut, y}, kTraySlide, engine::Ease::OutQuad);
  // The page is swapped only when the tray is fully out, so the change is not seen in place. Both
  // slides and the sound go through ThisGame, so a new game cuts the chain at whichever step it
  // has reached.
  _traySlide.OnComplete(ThisGame([this, index, y] {
    ShowPage(index);
    engine::TweenManager::Current()
        .DelayedCall(kTrayAppearAfter, ThisGame([] { AudioManager::Current().Play(SoundType::DentistTrayAppear); }))
        .SetTarget(&gameObject());
    if (engine::Object* tr = tray.Get()) {
      _traySlide = TweenAnchoredPosition(*tr, {kTrayIn, y}, kTraySlide, engine::Ease::OutQuad);
      // The tools come free only when the tray has stopped, so none is taken up from a moving
      // page.
      _traySlide.OnComplete(ThisGame([this] { isAction = false; }));
    }
  }));
}

bool DentistRoom::EndPanelShown() const {
  const engine::Image* panel = endGame.Get();
  return panel && panel->gameObject().activeSelf();
}

// Reaches such as kTweezerReach are in world units, so the pointer is converted before it is
// compared with them. PointerMoved and the tweezer's pull use the unconverted layout pixels.
engine::Vec2 DentistRoom::PointerWorld() {
  engine::Engine& eng = engine::Engine::Current();
  return eng.camera().ScreenToWorldPoint(eng.input().PointerPosition()).xy();
}

}  // namespace Hospital
