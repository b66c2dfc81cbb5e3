/*
 * Changes the patient's skeleton by swapping attachments in named slots and keeps the matching
 * progress. Food bits left are held as a list of ids, plaque as the alpha and attachment of each
 * spot's slot, and the new tooth as one id. Pulling a bit or blurring a spot first checks that
 * there is something left to take, then reports the amount to the DentistRoom among the parents,
 * then changes the picture. Bit and spot ids count from 1 while the editor lists count from 0.
 * Without a skeleton the slot changes are skipped.
 */
#include "hospital/patient.h"

#include <algorithm>
#include <cmath>

#include "framework/audio/audio_manager.h"
#include "framework/object_tweens.h"
#include "hospital/break_teeth.h"
#include "hospital/dentist_room.h"
#include "hospital/dirty_teeth.h"
#include "platform/base/random.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/skeleton/skeleton_graphic.h"
#include "platform/scene/ui/image.h"
#include "platform/tween/tween_manager.h"

namespace Hospital {

namespace {

// A food bit's slot and its attachment share this one name: bit 3 is "ban_3" in both.
std::string Bit(int k) { return std::string(DentistPatientCharacter::slotKey) + std::to_string(k); }
// Slot and picture names differ for plaque: spot 4 is slot "mangbam4" with picture
// "mangbam/mangbam_4".
std::string SpotSlot(int k) { return std::string(DentistPatientCharacter::MANG_BAM_SLOT) + std::to_string(k); }
std::string SpotPicture(int k) { return std::string(DentistPatientCharacter::MANG_BAM_ATTACH) + std::to_string(k); }

}  // namespace

void DentistPatientCharacter::Fields(engine::FieldVisitor& v) {
  v.Field("anim", anim);
  v.Field("listTeethGarbageBones", listTeethGarbageBones);
  v.Field("listTeethGarbages", listTeethGarbages);
  v.Field("mouthCentral", mouthCentral);
  v.Field("speed", speed);
  v.Field("dirtyTeeths", dirtyTeeths);
  v.Field("breakTeethList", breakTeethList);
}

DentistRoom* DentistPatientCharacter::Room() const { return gameObject().GetComponentInParent<DentistRoom>(); }

engine::Vec2 DentistPatientCharacter::AnimPos() const {
  return anim ? anim->transform().Position().xy() : transform().Position().xy();
}

// Loops the animation on track 0, the track CurrentAnimation reads back.
void DentistPatientCharacter::Play(const char* name) {
  if (anim && anim->state()) anim->state()->SetAnimation(0, name, true);
}

std::string DentistPatientCharacter::CurrentAnimation() const {
  if (!anim || !anim->state()) return "";
  auto entry = anim->state()->GetCurrent(0);
  return entry ? entry->Name() : "";
}

void DentistPatientCharacter::ResetAll() {
  ResetAnimIdle();
  ResetTeethGarbages();
  ResetTeethDirty();
  ResetNewTeeth();
  ResetAllBreakTeethPieces();
}

void DentistPatientCharacter::ResetAnimIdle() { Play("rang_idle"); }

void DentistPatientCharacter::ResetTeethGarbages() {
  _move.Kill();
  _fade.Kill();
  _turn.Kill();
  // Holds ids, not indexes, and is refilled with 1 to 12 even when there is no skeleton to show
  // them.
  _listRemainGarbages.clear();
  engine::Skeleton* skeleton = anim ? anim->skeleton() : nullptr;
  for (int k = 1; k <= kGarbages; ++k) {
    _listRemainGarbages.push_back(k);
    if (skeleton) skeleton->SetAttachment(Bit(k), Bit(k));
  }
  for (const auto& ref : listTeethGarbages)
    if (engine::Image* bit = ref.Get()) {
      bit->gameObject().SetActive(false);
      bit->color.a = 1;
    }
}

// An id no longer in the list is ignored, so pulling the same bit twice moves the slider once.
void DentistPatientCharacter::RemoveTeethGarbage(int id) {
  auto it = std::find(_listRemainGarbages.begin(), _listRemainGarbages.end(), id);
  if (it == _listRemainGarbages.end()) return;
  if (DentistRoom* room = Room()) room->UpdateSlider(1);
  _listRemainGarbages.erase(it);
  if (engine::Skeleton* skeleton = anim ? anim->skeleton() : nullptr) skeleton->SetAttachment(Bit(id), "");
  AudioManager::Current().Play(SoundType::DentistRemovingFood);
  // Id 1 is item 0. A bit with no picture in the list still counts as removed, it just does not
  // fly.
  if (std::size_t(id) <= listTeethGarbages.size())
    if (engine::Image* bit = listTeethGarbages[std::size_t(id - 1)].Get()) FlyOut(*bit);
}

// Sends the picture straight away from the mouth's centre while it turns once and fades. It
// reaches alpha 0.1 after 1 s, rests 0.4 s, and is then hidden and put back where it started,
// ready for the next round.
void DentistPatientCharacter::FlyOut(engine::Image& bit) {
  engine::Object& o = bit.gameObject();
  o.SetActive(true);
  bit.color.a = 1;
  engine::Vec3 from = o.transform().Position();
  engine::Vec3 centre = mouthCentral ? mouthCentral->transform().Position() : from;
  engine::Vec3 d{from.x - centre.x, from.y - centre.y, from.z - centre.z};
  float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // With the centre at (0, 0) and the bit at (3, 4), the length is 5 and the direction (0.6, 0.8),
  // so a speed of 1 ends the flight at (3.6, 4.8). A bit right on the centre, or a missing centre,
  // gives a zero direction and avoids dividing by zero: the bit then turns and fades in place.
  engine::Vec2 dir = length > 0.00001f ? engine::Vec2{d.x / length, d.y / length} : engine::Vec2{0, 0};
  // Read before the tweens start, since they move the object. It is a local position, while the
  // flight's target is a world one.
  engine::Vec3 home = o.transform().LocalPosition();
  _move = TweenPosition(o, from.xy() + dir * speed, kFlightSeconds, engine::Ease::OutQuad);
  _turn = TweenLocalRotation(o, o.transform().LocalRotation() + 360, kFlightSeconds, engine::Ease::OutQuad);
  _fade = TweenImageAlpha(bit, kFlightFade, kFlightSeconds, engine::Ease::OutQuad);
  // The callbacks run later and hold a reference, which they check, so an image destroyed
  // meanwhile is skipped.
  engine::Ref<engine::Image> ref(bit);
  _fade.OnComplete([ref, home] {
    engine::Image* b = ref.Get();
    if (!b) return;
    engine::TweenManager::Current()
        .DelayedCall(kFlightRest,
                     [ref, home] {
                       engine::Image* i = ref.Get();
                       if (!i) return;
                       i->gameObject().SetActive(false);
                       i->transform().SetLocalPosition({home.x, home.y, 0});
                       i->transform().SetLocalRotation(0);
                       // The object is already hidden here, so the alpha comes back unseen.
                       TweenImageAlpha(*i, 1, kFlightBack, engine::Ease::OutQuad);
                     })
        .SetTarget(&b->gameObject());
  });
}

engine::Object* DentistPatientCharacter::GetExistGarbagePos() const {
  if (_listRemainGarbages.empty()) return nullptr;
  // The result is used as an index, so the upper bound must be exclusive. The id picked also needs
  // an item in the bone list, or the answer is null.
  int id = _listRemainGarbages[std::size_t(engine::Random::Range(0, int(_listRemainGarbages.size())))];
  if (std::size_t(id) > listTeethGarbageBones.size()) return nullptr;
  return listTeethGarbageBones[std::size_t(id - 1)].Get();
}

void DentistPatientCharacter::ResetTeethDirty() {
  engine::Skeleton* skeleton = anim ? anim->skeleton() : nullptr;
  for (int k = 1; k <= kDirtySpots; ++k) {
    if (skeleton) {
      // Both steps are needed: a half-brushed spot has a lowered alpha, and a finished one has
      // lost its attachment.
      skeleton->SetAttachment(SpotSlot(k), SpotPicture(k));
      if (engine::Slot* slot = skeleton->FindSlot(SpotSlot(k))) slot->color.a = 1;
    }
    if (std::size_t(k) <= dirtyTeeths.size())
      if (DirtyTeeth* spot = dirtyTeeths[std::size_t(k - 1)].Get()) spot->stayTime = 0;
  }
}

// `dirtyLevel` is the alpha to end at, not the amount to take off. Levels should fall from call to
// call, since the slider gets the difference between the old alpha and the new.
void DentistPatientCharacter::BlurTeethDirty(int id, float dirtyLevel) {
  engine::Skeleton* skeleton = anim ? anim->skeleton() : nullptr;
  if (!skeleton) return;
  engine::Slot* slot = skeleton->FindSlot(SpotSlot(id));
  if (!slot || !skeleton->GetAttachment(SpotSlot(id), SpotPicture(id)) || slot->color.a == 0) return;
  // Until it is gone a spot shows its attachment: a cleared one is gone already.
  if (slot->attachmentName.empty()) return;
  // Must come before the alpha changes. A spot going 1, 0.6, 0 reports 0.4 and then 0.6, so each
  // spot adds up to 1 in all.
  if (DentistRoom* room = Room()) room->UpdateSlider(slot->color.a - dirtyLevel);
  // Exactly 0 ends the spot; other levels are kept as its alpha.
  if (dirtyLevel != 0) {
    slot->color.a = dirtyLevel;
    return;
  }
  // A finished spot is told by its missing attachment, not by its alpha, which goes back to full
  // here.
  slot->color.a = 1;
  skeleton->SetAttachment(SpotSlot(id), "");
}

float DentistPatientCharacter::DirtyAlpha(int id) const {
  const engine::Skeleton* skeleton = anim ? anim.Get()->skeleton() : nullptr;
  const engine::Slot* slot = skeleton ? skeleton->FindSlot(SpotSlot(id)) : nullptr;
  // The attachment has to be checked as well, because a brushed-away slot has alpha 1.
  if (!slot || slot->attachmentName.empty()) return 0;
  return slot->color.a;
}

void DentistPatientCharacter::ResetAllBreakTeethPieces() {
  for (const auto& ref : breakTeethList)
    if (BreakTeeth* piece = ref.Get()) piece->Init();
}

void DentistPatientCharacter::OpenDrillMode() {
  for (const auto& ref : breakTeethList)
    if (BreakTeeth* piece = ref.Get()) piece->gameObject().SetActive(true);
}

void DentistPatientCharacter::SetAnimAfterCleanTeeth() {
  Play("rang_sach2");
  if (engine::Skeleton* skeleton = anim ? anim->skeleton() : nullptr) skeleton->SetAttachment(RANG_SAU_SLOT, RANG_SAU);
}

void DentistPatientCharacter::SetAnimAfterDrillTeeth() {
  // The drilled tooth's picture has the same name as its slot, so one constant serves as both
  // arguments.
  if (engine::Skeleton* skeleton = anim ? anim->skeleton() : nullptr) skeleton->SetAttachment(RANG_SAU_SLOT, RANG_SAU_SLOT);
}

void DentistPatientCharacter::SetNewTeeth(int id) {
  // Kept so that SetAnimNewTeeth can put the same tooth in again after it changes the animation.
  // Id 3 shows "rang/rang_3".
  curTeethId = id;
  if (engine::Skeleton* skeleton = anim ? anim->skeleton() : nullptr)
    skeleton->SetAttachment(RANG_SAU_SLOT, RANG_MOI + std::to_string(id));
}

// Call SetNewTeeth first: after a reset the id is 0 and this would ask for "rang/rang_0".
void DentistPatientCharacter::SetAnimNewTeeth() {
  Play("rang_sach");
  if (engine::Skeleton* skeleton = anim ? anim->skeleton() : nullptr)
    skeleton->SetAttachment(RANG_SAU_SLOT, RANG_MOI + std::to_string(curTeethId));
}

void DentistPatientCharacter::ResetNewTeeth() {
  curTeethId = 0;
  if (engine::Skeleton* skeleton = anim ? anim->skeleton() : nullptr) skeleton->SetAttachment(RANG_SAU_SLOT, RANG_SAU);
}

std::string DentistPatientCharacter::BadToothAttachment() const {
  const engine::Skeleton* skeleton = anim ? anim.Get()->skeleton() : nullptr;
  const engine::Slot* slot = skeleton ? skeleton->FindSlot(RANG_SAU_SLOT) : nullptr;
  return slot ? slot->attachmentName : "";
}

}  // namespace Hospital
