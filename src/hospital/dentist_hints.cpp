// The idle hints: after three seconds with nothing done the hand shows what to do next.
#include "framework/object_tweens.h"
#include "hospital/dentist_room.h"
#include "hospital/patient.h"
#include "platform/scene/object.h"
#include "platform/scene/ui/image.h"

namespace Hospital {

// Collects idle time and starts the hint that fits the stage. The early return leaves tutTimeCount
// as it is, so an action pauses the wait and does not restart it: two idle seconds before an
// action and one after it make three. ResetTimeTut is what sets it back.
void DentistRoom::CheckHint(float dt) {
  bool counts = _curToolState == ToolState::Tweezer || _curGameStage == GameStage::Xray || _curGameStage == GameStage::New_Teeth;
  if (isAction || !counts || isShowTut || isScaning) return;
  tutTimeCount += dt;
  if (tutTimeCount < kHintAfter) return;
  // Cleared before the hint is tried, so when there is nothing to point at the next try comes
  // after another full wait, not in the next frame.
  tutTimeCount = 0;
  // The stage is asked first, so the tweezer hint is left for a tweezer held outside these two
  // stages.
  if (_curGameStage == GameStage::New_Teeth) ShowTutNewTeeth();
  else if (_curGameStage == GameStage::Xray) ShowTutXray();
  else ShowTutTweeze();
}

void DentistRoom::ShowHint(engine::Vec2 from, engine::Vec2 to) {
  engine::Image* hand = tutHand.Get();
  if (!hand) return;
  // Holds CheckHint back until the move ends, so a second hint cannot start over this one.
  isShowTut = true;
  engine::Object& o = hand->gameObject();
  o.SetActive(true);
  o.SetAsLastSibling();
  o.transform().SetPosition({from.x, from.y, 0});
  _hint = TweenPosition(o, to, kHintSeconds, engine::Ease::OutQuad);
  engine::Ref<engine::Object> ref(o);
  // Room and hand are looked up separately when the move ends, as either may be gone by then.
  _hint.OnComplete(engine::WhileAlive(engine::Ref<DentistRoom>(this), [ref](DentistRoom& r) {
    if (engine::Object* h = ref.Get()) h->SetActive(false);
    r.isShowTut = false;
  }));
}

void DentistRoom::ShowTutTweeze() {
  engine::Object* target = tweezeTarget.Get();
  engine::Object* tip = detectionPoint.Get();
  // Nothing left to point at: no hint.
  DentistPatientCharacter* p = character.Get();
  if (!target || !tip || !p || p->RemainGarbages().empty()) return;
  ShowHint(tip->transform().Position().xy(), target->transform().Position().xy());
}

void DentistRoom::ShowTutXray() {
  engine::Object* lens = viewPosition.Get();
  engine::Object* tooth = hurtTeeth.Get();
  if (!lens || !tooth) return;
  ShowHint(lens->transform().Position().xy(), tooth->transform().Position().xy());
}

void DentistRoom::ShowTutNewTeeth() {
  engine::Object* from = currentTeeth.Get();
  // With no tooth picked yet, the hand starts from tooth kFreeTeeth, the one in the row that needs
  // no buying.
  if (!from && listTeeths.size() >= std::size_t(kFreeTeeth)) from = listTeeths[kFreeTeeth - 1].Get();
  engine::Object* tooth = hurtTeeth.Get();
  if (!from || !tooth) return;
  ShowHint(from->transform().Position().xy(), tooth->transform().Position().xy());
}

// Hides the hand and restarts the wait. The move itself runs on, and its end clears isShowTut, so
// no new hint starts before then.
void DentistRoom::ResetTimeTut() {
  if (engine::Image* hand = tutHand.Get()) hand->gameObject().SetActive(false);
  tutTimeCount = 0;
}

void DentistRoom::SetTutTweezeTarget() {
  DentistPatientCharacter* p = character.Get();
  engine::Object* bone = p ? p->GetExistGarbagePos() : nullptr;
  // With no bone to point at, the target is emptied, and ShowTutTweeze then shows nothing.
  tweezeTarget = bone ? engine::Ref<engine::Object>(*bone) : engine::Ref<engine::Object>();
}

}  // namespace Hospital
