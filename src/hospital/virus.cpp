/*
 * Runs one germ from its arrival to the end of its death animation. Trigger callbacks from the
 * object tagged as the gun's target gather spray time and turn it into lost hit points, and
 * UpdateVirus shows each loss as a shrink or starts the death. When that animation completes, the
 * germ reports its place to the VirusController and hides, so InitNew can use the same object
 * again.
 */
#include "hospital/virus.h"

#include "framework/audio/audio_manager.h"
#include "framework/object_tweens.h"
#include "hospital/dentist_room.h"
#include "hospital/virus_controller.h"
#include "platform/engine/time.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/physics/collider2d.h"
#include "platform/scene/skeleton/skeleton_graphic.h"

namespace Hospital {

void Virus::Fields(engine::FieldVisitor& v) {
  v.Field("anim", anim);
  // Written "colour" in scene files, whose "type" names the component.
  v.Field("colour", type);
  v.Field("maxHp", maxHp);
  v.Field("timeGetScale", timeGetScale);
}

DentistRoom* Virus::Room() const { return gameObject().GetComponentInParent<DentistRoom>(); }

VirusController* Virus::Controller() {
  if (!_virusController)
    if (VirusController* c = gameObject().GetComponentInParent<VirusController>()) _virusController = *c;
  return _virusController.Get();
}

void Virus::InitNew(int index) {
  gameObject().SetActive(true);
  if (!anim) anim = engine::Ref<engine::SkeletonGraphic>(GetComponent<engine::SkeletonGraphic>());
  if (engine::SkeletonGraphic* g = anim.Get()) {
    // A fresh start: the last germ's death is not this one's.
    if (engine::AnimationState* state = g->state()) {
      state->ClearTracks();
      if (engine::Skeleton* skeleton = g->skeleton()) skeleton->SetToSetupPose();
      if (!g->player.startingAnimation.empty()) state->SetAnimation(0, g->player.startingAnimation, true);
      engine::Ref<Virus> self(this);
      state->onComplete = [self](engine::TrackEntry& entry) {
        Virus* v = self.Get();
        if (!v) return;
        std::string name = entry.Name();
        // Other animations completing on this skeleton are ignored. `type` therefore has to be
        // "green" or "pink", or the place is never given back.
        if (name != "die_green" && name != "die_pink") return;
        // The controller refills the place only after a delay, so hiding the germ next does not
        // hide its successor.
        if (VirusController* c = v->Controller()) c->HandleVirusDeath(v->_id);
        v->gameObject().SetActive(false);
      };
    }
  }
  _scale.Kill();
  transform().SetLocalScale({kArriveFrom, kArriveFrom, 1});
  _scale = TweenLocalScale(gameObject(), {1, 1, 1}, kArriveSeconds, engine::Ease::OutQuad);
  isDeath = false;
  lazerStayTime = 0;
  currentHp = maxHp;
  _id = index;
}

// Spray does nothing until the opening germs are all in, nor once the death animation has begun.
bool Virus::Hurtable() {
  VirusController* c = Controller();
  return !isDeath && c && c->initDone;
}

void Virus::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().tag != kGunTarget || !Hurtable()) return;
  if (DentistRoom* room = Room()) room->SetAnimGun(true);
  AudioManager::Current().PlayCache(SoundType::DentistSpray, true);
}

void Virus::OnTriggerStay2D(engine::Collider2D& other) {
  if (other.gameObject().tag != kGunTarget || !Hurtable()) return;
  lazerStayTime += engine::Time::fixedDeltaTime();
  if (lazerStayTime < timeGetScale) return;
  // Only a full interval clears the time. Leaving the germ does not, so two sprays of 0.25 s cost
  // one hit point at the default setting.
  lazerStayTime = 0;
  currentHp -= 1;
  UpdateVirus();
}

void Virus::OnTriggerExit2D(engine::Collider2D& other) {
  // Hurtable is not asked here: a germ that died under the spray must still switch the gun
  // animation off.
  if (other.gameObject().tag != kGunTarget) return;
  if (DentistRoom* room = Room()) room->SetAnimGun(false);
  AudioManager::Current().StopCache();
}

void Virus::UpdateVirus() {
  if (currentHp <= 0) {
    if (DentistRoom* room = Room()) room->UpdateSlider(1);
    AudioManager::Current().StopCache();
    isDeath = true;
    _scale.Kill();
    if (engine::SkeletonGraphic* g = anim.Get(); g && g->state()) g->state()->SetAnimation(0, "die_" + type, false);
    return;
  }
  // Half the scale follows the hit points: of 3, 2 left gives 0.83 and 1 left gives 0.67, so a
  // living germ stays above half size.
  float s = (currentHp / maxHp + 1) / 2;
  _scale.Kill();
  _scale = TweenLocalScale(gameObject(), {s, s, 1}, kShrinkSeconds, engine::Ease::Linear);
}

}  // namespace Hospital
