// Playing the stages the quick way: the same reports the patient's parts and the germs send.
#include "hospital_fixture.h"

#include "hospital/dirty_teeth.h"
#include "hospital/virus.h"
#include "platform/scene/skeleton/skeleton_graphic.h"

using Stage = Hospital::DentistRoom::GameStage;
using Tool = Hospital::DentistRoom::ToolState;

void HospitalScene::CleanAll() {
  engine::Object& tweezer = ToolObject("Page0/Tweezer");
  Take(tweezer);
  Hospital::DentistPatientCharacter& p = Patient();
  for (const auto& bone : p.listTeethGarbageBones) {
    // Read once before the tweezer moves, so both approaches aim at the same point even if the
    // bone shifts in between.
    engine::Vec2 bit = At(*bone.Get());
    Bring(tweezer, *room->detectionPoint.Get(), bit + engine::Vec2{-0.1f, -0.1f});
    Bring(tweezer, *room->detectionPoint.Get(), bit);
  }
  Release(At(tweezer));
  engine::Object& brush = ToolObject("Page0/Brush");
  Take(brush);
  for (const auto& spot : p.dirtyTeeths) {
    Bring(brush, *brush.Child(1), At(spot->gameObject()));
    // Scrub takes the pointer's place, so the centre is the brush itself and not the spot under
    // its working end.
    Scrub(At(brush), 0.4f);
  }
  Release(At(brush));
}

void HospitalScene::FindTheBadTooth() {
  engine::Object& xray = room->xRay->gameObject();
  Take(xray);
  Bring(xray, *room->viewPosition.Get(), At(*room->hurtTeeth.Get()));
  Hold(2.1f);
  Release(At(xray));
}

// Each block reads the stage afresh, so one leads into the next: from TweezerAndBrush to Drill the
// first three are played. A stage already reached or passed is left alone, and the comparisons
// rely on the enum's order.
void HospitalScene::PlayTo(Stage stage) {
  if (room->Stage() == Stage::TweezerAndBrush && stage > Stage::TweezerAndBrush) {
    CleanAll();
    Run(2.2f);
  }
  if (room->Stage() == Stage::Xray && stage > Stage::Xray) {
    FindTheBadTooth();
    Run(5);
  }
  if (room->Stage() == Stage::Gun && stage > Stage::Gun) {
    engine::Object& gun = ToolObject("Page2/Gun");
    Take(gun);
    for (int i = 0; i < 10; ++i) room->UpdateSlider(1);
    Release(At(gun));
    Run(3.5f);
  }
  if (room->Stage() == Stage::Drill && stage > Stage::Drill) {
    // The pieces are reported with no drill in hand, so nothing has to be let go afterwards.
    for (int i = 0; i < 4; ++i) room->CompleteDrillTeeth();
    Run(1.2f);
    Run(5.5f);
  }
}
