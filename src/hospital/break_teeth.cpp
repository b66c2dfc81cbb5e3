/*
 * Turns the drill's contact time into progress for one piece. Each physics step of contact adds to
 * stayTime, passes the newly earned share to the room's slider and fades the crack to the new
 * ratio; the fade that ends at ratio 1 calls Broken. Broken resets the piece and tells the room
 * after a delay. Init must run before the first ResetPiece, which returns the piece to the place
 * Init recorded.
 */
#include "hospital/break_teeth.h"

#include <cmath>

#include "framework/audio/audio_manager.h"
#include "framework/object_tweens.h"
#include "hospital/dentist_room.h"
#include "platform/engine/time.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/physics/collider2d.h"
#include "platform/scene/ui/image.h"
#include "platform/tween/tween_manager.h"

namespace Hospital {

void BreakTeeth::Fields(engine::FieldVisitor& v) {
  v.Field("img", img);
  v.Field("particle", particle);
  v.Field("maxStayTime", maxStayTime);
}

DentistRoom* BreakTeeth::Room() const { return gameObject().GetComponentInParent<DentistRoom>(); }

void BreakTeeth::Init() {
  _originPos = transform().LocalPosition();
  ResetPiece();
}

void BreakTeeth::ResetPiece() {
  // A fade still running could darken the crack again after it is cleared.
  _fade.Kill();
  if (engine::Image* crack = img.Get()) crack->color.a = 0;
  stayTime = 0;
  totalPoint = 0;
  breakRatio = 0;
  transform().SetLocalPosition(_originPos);
  gameObject().SetActive(false);
}

void BreakTeeth::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().tag != kDrillHead) return;
  if (DentistRoom* room = Room()) {
    room->UseDrillParticle(true);
    room->HandleDrillSoundAndEffect(true);
  }
}

void BreakTeeth::OnTriggerExit2D(engine::Collider2D& other) {
  if (other.gameObject().tag != kDrillHead) return;
  if (DentistRoom* room = Room()) {
    room->UseDrillParticle(false);
    room->HandleDrillSoundAndEffect(false);
  }
}

void BreakTeeth::OnTriggerStay2D(engine::Collider2D& other) {
  if (other.gameObject().tag != kDrillHead) return;
  // Once either count is full, further contact is ignored; otherwise the next step would kill the
  // last fade before it could call Broken.
  if (stayTime >= maxStayTime || totalPoint >= 1) return;
  DentistRoom* room = Room();
  engine::Image* crack = img.Get();
  stayTime += engine::Time::fixedDeltaTime();
  // Hundredths, halves to the even one.
  float r = std::nearbyint(stayTime * 100 / maxStayTime) / 100;
  // With a maxStayTime of 4, one second of contact gives 0.25.
  breakRatio = r;
  if (room) room->UseDrillParticle(true);
  float a = crack ? crack->color.a : 0;
  float delta;
  if (r >= 1) {
    breakRatio = 1;
    // The last share is whatever is still missing, so rounding on the way does not change the
    // piece's total of 1.
    delta = 1 - totalPoint;
    totalPoint = 1;
  } else {
    // The crack's alpha stands for the work already shown: at alpha 0.25 and a ratio of 0.26 the
    // slider gets 0.01.
    delta = r - a;
    if (delta >= 1 - totalPoint) {
      // A share that uses up the rest finishes the piece even below full time; the ratio must be 1
      // here, or the fade's end would not break it.
      breakRatio = 1;
      delta = 1 - totalPoint;
    } else if (delta < 0) {
      delta = 0;
    }
    totalPoint += delta;
  }
  if (room) room->UpdateSlider(delta);
  if (!crack) return;
  _fade.Kill();
  _fade = TweenImageAlpha(*crack, breakRatio, 0, engine::Ease::Linear);
  engine::Ref<BreakTeeth> self(this);
  _fade.OnComplete([self] {
    BreakTeeth* piece = self.Get();
    if (piece && piece->breakRatio == 1) piece->Broken();
  });
}

void BreakTeeth::Broken() {
  breakRatio = 0;
  AudioManager::Current().Play(SoundType::DentistTeethCrack);
  AudioManager::Current().Play(SoundType::DentistRemovingFood);
  engine::Object* burst = particle.Get();
  if (burst) burst->SetActive(true);
  // The delayed call holds the burst and the room by reference and uses nothing of the piece,
  // which is reset and hidden by then.
  engine::Ref<engine::Object> burstRef(burst);
  engine::Ref<DentistRoom> room(Room());
  // Hidden, the piece hears no end of the drill's touch: it lets go of the drill's effect here.
  if (DentistRoom* r = room.Get()) {
    r->UseDrillParticle(false);
    r->HandleDrillSoundAndEffect(false);
  }
  ResetPiece();
  // The burst is not the piece's child: it plays on while the piece is hidden.
  _burst = engine::TweenManager::Current().DelayedCall(kBurstSeconds, [burstRef, room] {
    if (engine::Object* b = burstRef.Get()) b->SetActive(false);
    if (DentistRoom* r = room.Get()) r->CompleteDrillTeeth();
  });
  if (DentistRoom* r = room.Get()) _burst.SetTarget(&r->gameObject());
}

}  // namespace Hospital
