#pragma once
// The germs of the gun stage: one wave of ten through six places on the zoomed tooth. Six come
// in 0.3 s apart (they cannot be hurt until the sixth is there), and each death brings one of
// the four in reserve to the freed place 0.1 s later.
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Hospital {

class Virus;

class VirusController : public engine::Component {
 public:
  static constexpr int kWave = 10;
  static constexpr int kPlaces = 6;
  static constexpr float kSpawnEvery = 0.3f;
  static constexpr float kRefillAfter = 0.1f;

  // Editor field: the six germs; the index is the place number.
  std::vector<engine::Ref<Virus>> listVirus;

  std::vector<int> inactiveVirusIndexList;
  int remainVirus = kWave;
  int deathNum = 0;
  bool initDone = false;

  void Fields(engine::FieldVisitor& v) override;

  void Init();
  // No wave: every germ hidden, nothing more to come (a new game).
  void Stop();
  void HandleVirusDeath(int id);
  int GetRemainVirus() const { return remainVirus; }
  // Germs on the tooth now, alive.
  int Alive() const;

 private:
  void InitAtStart();
  void InitVirus();
  void HideAll();
  // `step` after `seconds`, unless a new wave has begun by then.
  void Later(float seconds, void (VirusController::*step)());
  unsigned _wave = 0;  // a wave started again leaves the last one's pending spawns
};

}  // namespace Hospital
