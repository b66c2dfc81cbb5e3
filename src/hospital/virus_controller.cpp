/*
 * Deals a wave of germs out to random free places. InitAtStart repeats itself through Later until
 * the opening germs are in and then sets `initDone`; after that HandleVirusDeath frees a place and
 * schedules one InitVirus. Init and Stop both raise `_wave`, which cancels the steps still
 * waiting.
 */
#include "hospital/virus_controller.h"

#include <algorithm>

#include "hospital/virus.h"
#include "platform/base/random.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/tween/tween_manager.h"

namespace Hospital {

void VirusController::Fields(engine::FieldVisitor& v) { v.Field("listVirus", listVirus); }

void VirusController::HideAll() {
  for (const auto& ref : listVirus)
    if (Virus* germ = ref.Get()) germ->gameObject().SetActive(false);
}

void VirusController::Init() {
  ++_wave;
  HideAll();
  inactiveVirusIndexList.clear();
  for (int i = 0; i < int(listVirus.size()); ++i) inactiveVirusIndexList.push_back(i);
  initDone = false;
  remainVirus = kWave;
  deathNum = 0;
  InitAtStart();
}

void VirusController::Stop() {
  ++_wave;
  HideAll();
  initDone = false;
  remainVirus = kWave;
  deathNum = 0;
}

void VirusController::InitAtStart() {
  InitVirus();
  // The count falls from 10 to 4 with the sixth germ, 1.5 s after the first. The list needs at
  // least six places, or the count stops above 4 and this step keeps repeating.
  if (remainVirus <= kWave - kPlaces) {
    initDone = true;
    return;
  }
  Later(kSpawnEvery, &VirusController::InitAtStart);
}

void VirusController::Later(float seconds, void (VirusController::*step)()) {
  engine::Ref<VirusController> self(this);
  engine::TweenManager::Current()
      .DelayedCall(seconds,
                   [self, step, wave = _wave] {
                     if (VirusController* c = self.Get(); c && c->_wave == wave) (c->*step)();
                   })
      .SetTarget(&gameObject());
}

void VirusController::InitVirus() {
  if (remainVirus <= 0 || inactiveVirusIndexList.empty()) return;
  --remainVirus;
  std::size_t pick = std::size_t(engine::Random::Range(0, int(inactiveVirusIndexList.size())));
  int place = inactiveVirusIndexList[pick];
  inactiveVirusIndexList.erase(inactiveVirusIndexList.begin() + std::ptrdiff_t(pick));
  if (Virus* germ = listVirus[std::size_t(place)].Get()) germ->InitNew(place);
}

void VirusController::HandleVirusDeath(int id) {
  ++deathNum;
  // A place listed twice could be dealt to two germs at once.
  if (std::find(inactiveVirusIndexList.begin(), inactiveVirusIndexList.end(), id) == inactiveVirusIndexList.end())
    inactiveVirusIndexList.push_back(id);
  if (deathNum < 1) return;
  deathNum = 0;
  Later(kRefillAfter, &VirusController::InitVirus);
}

int VirusController::Alive() const {
  int n = 0;
  // A dying germ stays active until its animation ends, so `isDeath` is checked too.
  for (const auto& ref : listVirus)
    if (Virus* germ = ref.Get(); germ && germ->gameObject().activeSelf() && !germ->isDeath) ++n;
  return n;
}

}  // namespace Hospital
