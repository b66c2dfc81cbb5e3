// The tool in hand: taking one up, moving it with the finger, letting it go and sending it home,
// the tweezer's pull and the brushes, the U-brush's lock and the gun's spray.
#include <algorithm>
#include <cmath>

#include "framework/audio/audio_manager.h"
#include "framework/collision/collider_graphic.h"
#include "framework/object_tweens.h"
#include "hospital/dentist_room.h"
#include "hospital/dentist_touch.h"
#include "hospital/hospital_ads.h"
#include "hospital/patient.h"
#include "hospital/sprinkle.h"
#include "core/game_utils.h"
#include "platform/engine/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/skeleton/skeleton_graphic.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/world.h"

namespace Hospital {

namespace {

// Slot i of _rest belongs to the tool at place i here. RecordRest fills its own list in the same
// order, so a change to one must be made in the other and in the size of _rest. New_Teeth has no
// slot: the tooth in hand is currentTeeth.
constexpr DentistRoom::ToolState kRestOrder[] = {DentistRoom::ToolState::Tweezer, DentistRoom::ToolState::Brush,
                                                DentistRoom::ToolState::U_Brush, DentistRoom::ToolState::Xray,
                                                DentistRoom::ToolState::Gun,     DentistRoom::ToolState::Drill};

// Loops the named animation on track 0, replacing what runs there. A missing graphic or one
// without a state is passed over.
void PlayLoop(engine::SkeletonGraphic* anim, const char* name) {
  if (anim && anim->state()) anim->state()->SetAnimation(0, name, true);
}

}  // namespace

void DentistRoom::RecordRest() {
  // A second recording could take a tool in mid-move and make that its home, so only the first
  // call counts.
  if (_restRecorded) return;
  _restRecorded = true;
  _roomRest = transform().AnchoredPosition();
  if (engine::Object* zoom = hurtTeethZoom.Get()) _zoomRest = zoom->transform().LocalPosition();
  engine::Object* tools[] = {tweezer.Get(), brush.Get(), u_brush ? &u_brush->gameObject() : nullptr,
                             xRay ? &xRay->gameObject() : nullptr, gun.Get(), drill.Get()};
  for (std::size_t i = 0; i < _rest.size(); ++i) {
    // A tool that is not set leaves its slot empty, and the methods that use the slot skip it.
    if (!tools[i]) continue;
    _rest[i].tool = engine::Ref<engine::Object>(*tools[i]);
    engine::Vec3 local = tools[i]->transform().LocalPosition();
    // Depth is dropped: a tool sent home ends at local z 0, whatever z it had.
    _rest[i].origin = {local.x, local.y, 0};
  }
}

// Gives null for None and New_Teeth, which have no rest place, so callers must check.
DentistRoom::ToolRest* DentistRoom::RestOf(ToolState tool) {
  for (std::size_t i = 0; i < _rest.size(); ++i)
    if (kRestOrder[i] == tool) return &_rest[i];
  return nullptr;
}

void DentistRoom::PlaceToolsAtRest() {
  for (ToolRest& r : _rest) {
    // A return still running would go on writing the position after it is set here.
    r.back.Kill();
    if (engine::Object* t = r.tool.Get()) t->transform().SetLocalPosition(r.origin);
  }
}

engine::Object* DentistRoom::Held() const {
  if (_curToolState == ToolState::New_Teeth) return currentTeeth.Get();
  for (std::size_t i = 0; i < _rest.size(); ++i)
    if (kRestOrder[i] == _curToolState) return _rest[i].tool.Get();
  return nullptr;
}

// Takes up tools 1 to 6; a new tooth (7) is refused here. A locked U-brush ends with an empty
// hand, and the x-ray ends without a bar because it has no progress entry.
void DentistRoom::UseDentistTool(int id) {
  if (id <= int(ToolState::None) || id >= int(ToolState::New_Teeth)) return;
  ColliderGraphic* hit = PhysicGraphic::FindCast(PointerWorld(), std::uint32_t(toolMask));
  // The button's id alone is not enough: the collider under the pointer, on the toolMask layer,
  // must carry the same id as text, such as "3" for the U-brush.
  if (!hit || hit->id != std::to_string(id)) return;
  _curToolState = ToolState(id);
  // Caught on its way home, the tool must stop returning or the tween would fight the finger.
  if (RestOf(_curToolState)) RestOf(_curToolState)->back.Kill();
  if (_curToolState == ToolState::Gun) EnableGun(true);
  if (_curToolState == ToolState::U_Brush && !isUnlockU_Brush) {
    _curToolState = ToolState::None;
    // The badge is the way in: it answers with a nudge.
    if (engine::Object* badge = u_brush ? u_brush->gameObject().Child(1) : nullptr) {
      badge->transform().SetLocalScale({1.2f, 1.2f, 1});
      TweenLocalScale(*badge, {1, 1, 1}, 0.25f, engine::Ease::OutBack);
    }
    return;
  }
  AudioManager::Current().Play(SoundType::DentistPickUpTool);
  if (_curToolState == ToolState::Xray) return;
  timeCheck = 0;
  ShowBar(true);
  // The bar starts from what is already done: 4 of the gun's 10 sets it to 0.4. Both brushes show
  // the shared brush entry.
  if (auto key = ProgressKey(_curToolState)) SetBar(Current(*key) / Max(*key), false);
  if (_curToolState == ToolState::U_Brush) {
    PlayLoop(u_brush.Get(), "on");
    AudioManager::Current().PlayCache(SoundType::DentistUBrush, true);
  }
}

// The release is handled first, so a tool let go in this frame is no longer in hand when MoveTool
// runs and does not jump to the pointer.
void DentistRoom::Update() {
  float dt = gameObject().world().FrameDelta();
  CheckRelease();
  CheckSliderTime(dt);
  CheckHint(dt);
  MoveTool();
}

void DentistRoom::LateUpdate() {
  UpdateXrayPicture();
  // Stored after Update has finished, so PointerMoved and the tweezer's pull measure this frame's
  // movement. Stored any earlier, they would compare the pointer with itself.
  _lastPointer = engine::Engine::Current().input().PointerPosition();
}

bool DentistRoom::PointerMoved() const { return engine::Engine::Current().input().PointerPosition() != _lastPointer; }

void DentistRoom::MoveTool() {
  if (_curToolState == ToolState::None || isAction) return;
  engine::Vec2 p = PointerWorld();
  // The scan comes before the check for an unmoved pointer, because a hand held quite still must
  // scan too. It also needs the old _position, which is overwritten just below.
  if (_curToolState == ToolState::Xray && engine::Vec2::Distance(p, _position) <= kSteady)
    ScanXRay(gameObject().world().FrameDelta());
  if (p == _position) return;
  _position = p;
  if (engine::Object* held = Held()) held->transform().SetPosition({p.x, p.y, held->transform().Position().z});
  if (_curToolState == ToolState::Tweezer) {
    engine::Vec2 moved = engine::Engine::Current().input().PointerPosition() - _lastPointer;
    // A move of 3 by 4 pixels is 5 long and gives a pull of 0.5. With the default threshold of
    // 0.1, a move of one pixel or less pulls nothing.
    TweezeTeethGarbages(std::sqrt(moved.x * moved.x + moved.y * moved.y) * kAxisPerPixel);
  }
  // Moving the lens or a tooth puts off the hint; the tweezer puts it off only when a bit comes
  // out.
  if (_curToolState == ToolState::Xray || _curToolState == ToolState::New_Teeth) ResetTimeTut();
}

void DentistRoom::CheckRelease() {
  bool pressed = engine::Engine::Current().input().Pressed();
  bool released = _wasPressed && !pressed;
  // Recorded before the checks below, so a release is noticed in one frame only, and one made
  // during a scripted move is not acted on later.
  _wasPressed = pressed;
  if (!released || isAction || _curToolState == ToolState::None) return;
  ReleaseTool();
}

// Sends the tool home, silences it, and then sees whether its work is done. The tool is copied
// first because CompleteStage may empty the hand on the way.
void DentistRoom::ReleaseTool() {
  ToolState tool = _curToolState;
  AudioManager& audio = AudioManager::Current();
  switch (tool) {
    case ToolState::Tweezer: ReturnTool(tool); break;
    case ToolState::Brush:
      ReturnTool(tool);
      UseBrushParticle(false);
      audio.StopCache();
      break;
    case ToolState::U_Brush:
      ReturnTool(tool);
      PlayLoop(u_brush.Get(), "off");
      audio.StopCache();
      break;
    case ToolState::Xray:
      ReturnTool(tool);
      ResetScan();
      break;
    case ToolState::Gun:
      ReturnTool(tool);
      EnableGun(false);
      break;
    case ToolState::Drill:
      ReturnTool(tool);
      audio.StopCache();
      _drillStop.Kill();
      StopShake();
      break;
    case ToolState::New_Teeth: SetNewTeeth(); break;
    case ToolState::None: return;
  }
  if (tool != ToolState::Xray && tool != ToolState::New_Teeth)
    if (auto key = ProgressKey(tool); key && Current(*key) == Max(*key)) {
      CompleteTool(tool);
      CompleteStage();
    }
  // A stage that has just moved on has put the hand down already.
  if (_curToolState == tool) _curToolState = ToolState::None;
  audio.Play(SoundType::DentistPutDownTool);
}

void DentistRoom::ReturnTool(ToolState tool) {
  ToolRest* rest = RestOf(tool);
  engine::Object* t = rest ? rest->tool.Get() : nullptr;
  if (!t) return;
  rest->back.Kill();
  // The rule measures the world point against the resting local one as plain numbers.
  engine::Vec2 at = t->transform().Position().xy();
  float distance = engine::Vec2::Distance(at, rest->origin.xy());
  // The time is speed divided by distance, so a tool farther away returns sooner. With speed 20, a
  // distance of 400 takes 0.05 seconds, and anything nearer than 40 is held to the 0.5 limit. A
  // distance of zero skips the division.
  float seconds = distance > 0 ? std::min(speed / distance, kLongestReturn) : 0;
  rest->back = TweenLocalPosition(*t, rest->origin, seconds, engine::Ease::OutQuad);
}

// Pulls out food bits near the tip, but only on a quick enough move; resting the tweezer on a bit
// does nothing.
void DentistRoom::TweezeTeethGarbages(float pull) {
  if (pull <= speedThreshold) return;
  DentistPatientCharacter* patient = character.Get();
  engine::Object* tip = detectionPoint.Get();
  if (!patient || !tip) return;
  engine::Vec2 at = tip->transform().Position().xy();
  // The loop does not stop at the first hit, so one pull can take several bits. Bone 0 is garbage
  // 1 for RemoveTeethGarbage.
  for (std::size_t i = 0; i < patient->listTeethGarbageBones.size(); ++i) {
    engine::Object* bone = patient->listTeethGarbageBones[i].Get();
    if (!bone || engine::Vec2::Distance(bone->transform().Position().xy(), at) >= kTweezerReach) continue;
    patient->RemoveTeethGarbage(int(i) + 1);
    SetTutTweezeTarget();
    ResetTimeTut();
  }
}

void DentistRoom::BrushTeeth(int id, float brushTime) {
  if (_curToolState == ToolState::None) return;
  // Turns brush time into how much dirt still shows: 0 gives 1, 0.125 gives 0.5, and 0.25 or more
  // gives 0.
  float level = std::max((0.25f - brushTime) * 4, 0.0f);
  if (DentistPatientCharacter* p = character.Get()) p->BlurTeethDirty(id, level);
}

// May be called again and again while brushing: the particles and the sound loop start only if
// they are not already running.
void DentistRoom::UseBrushParticle(bool on) {
  Sprinkle* particles = brushParticle.Get();
  if (on) {
    if (particles && !particles->IsPlaying()) particles->Play();
    if (!isPlaySoundBrush) {
      isPlaySoundBrush = true;
      AudioManager::Current().PlayCache(SoundType::DentistBrushTeeth, true);
    }
    return;
  }
  isPlaySoundBrush = false;
  if (particles) particles->Stop();
  AudioManager::Current().StopCache();
}

void DentistRoom::UnlockU_Brush() {
  if (isUnlockU_Brush) return;
  // The room may be gone when the video ends, so the callback holds a Ref and checks it instead of
  // using this.
  engine::Ref<DentistRoom> self(this);
  unsigned game = _game;
  // Unlocked for this game only: a video that pays after a new game has begun unlocks nothing.
  Ads::ShowVideoReward([self, game](bool watched) {
    DentistRoom* r = self.Get();
    if (!r || !watched || r->_game != game) return;
    r->UseU_Brush(true);
    Ads::LogEvent("Ads_" + GameUtils::Version() + "_Brush_Teeth_U_Brush");
  });
}

// The badge shows exactly while the brush is locked; it is the same child that UseDentistTool
// nudges.
void DentistRoom::UseU_Brush(bool on) {
  isUnlockU_Brush = on;
  if (engine::Object* badge = u_brush ? u_brush->gameObject().Child(1) : nullptr) badge->SetActive(!on);
}

void DentistRoom::LockU_Brush() {
  UseU_Brush(false);
  PlayLoop(u_brush.Get(), "off");
}

// Switches only the spray's shape; the gun's animation is set apart from it by SetAnimGun.
void DentistRoom::EnableGun(bool on) {
  if (engine::Object* target = gunTarget.Get()) target->SetActive(on);
}

void DentistRoom::SetAnimGun(bool on) { PlayLoop(gunAnim.Get(), on ? "on" : "off"); }

void DentistRoom::UseDrillParticle(bool on) {
  Sprinkle* particles = drillParticle.Get();
  if (!particles) return;
  if (on) particles->Play();
  else particles->Stop();
}

}  // namespace Hospital
