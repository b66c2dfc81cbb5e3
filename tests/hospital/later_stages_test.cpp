// The x-ray's scan, the germs of the gun stage, the drill on the broken pieces, and the stages
// they lead to.
#include <gtest/gtest.h>

#include "framework/audio/audio_manager.h"
#include "hospital/break_teeth.h"
#include "hospital/virus.h"
#include "hospital_fixture.h"
#include "platform/scene/skeleton/skeleton_graphic.h"

namespace {

using Stage = Hospital::DentistRoom::GameStage;
using Tool = Hospital::DentistRoom::ToolState;

// What the gun's skeleton plays ("" before its page has first been shown).
std::string GunAnimation(Hospital::DentistRoom& room) {
  engine::AnimationState* state = room.gunAnim ? room.gunAnim->state() : nullptr;
  auto entry = state ? state->GetCurrent(0) : nullptr;
  return entry ? entry->Name() : "";
}

// The x-ray is already in hand when a test begins, so LensTo only has to move it, and a test that
// wants the scan dropped must release it itself.
struct XrayStage : HospitalScene {
  engine::Object* xray = nullptr;
  XrayStage() {
    OpenDentist();
    PlayTo(Stage::Xray);
    xray = &room->xRay->gameObject();
    Take(*xray);
  }
  engine::Vec2 Tooth() { return At(*room->hurtTeeth.Get()); }
  void LensTo(engine::Vec2 p) { Bring(*xray, *room->viewPosition.Get(), p); }
};

TEST(Xray, HeldStillWithinReachForTwoSecondsFindsTheBadTooth) {
  XrayStage s;
  ASSERT_EQ(s.room->Stage(), Stage::Xray);
  // 1.0 across and 0.3 up is about 1.04 from the tooth and still within reach;
  // TakenFarAwayOrLetGoTheScanIsLost loses the scan at 1.2 across.
  s.LensTo(s.Tooth() + engine::Vec2{1.0f, 0.3f});
  s.Hold(1.2f);
  EXPECT_TRUE(s.room->isScaning) << "the pulse after the first second";
  EXPECT_TRUE(s.room->isOnFocus);
  // The two holds add up to 2.1 s, just past the two seconds the scan needs. The stage changes
  // with the x-ray still in hand, before the release below.
  s.Hold(0.9f);
  EXPECT_EQ(s.room->Stage(), Stage::Gun);
  EXPECT_TRUE(s.room->isAction) << "the zoom";
  s.Release(s.At(*s.xray));
  s.Run(5);
  EXPECT_TRUE(s.Active("Canvas/Dentist/TreatStage"));
  EXPECT_FALSE(s.Active("Canvas/Dentist/CleanStage"));
  EXPECT_FALSE(s.xray->activeSelf());
  EXPECT_TRUE(s.Active("Canvas/Dentist/Tray/Page2/Gun"));
}

TEST(Xray, MovedQuicklyOverTheToothTheScanDoesNotAdvance) {
  XrayStage s;
  // The lens jumps 0.6 every frame yet is never more than 0.3 from the tooth, so it is the
  // movement and not the distance that keeps the scan's time at 0.
  for (int i = 0; i < 180; ++i) s.LensTo(s.Tooth() + engine::Vec2{i % 2 ? 0.3f : -0.3f, 0});
  EXPECT_EQ(s.room->Stage(), Stage::Xray);
  EXPECT_EQ(s.room->timeCheckXray, 0);
}

TEST(Xray, TakenFarAwayOrLetGoTheScanIsLost) {
  XrayStage s;
  s.LensTo(s.Tooth());
  s.Hold(1.5f);
  EXPECT_GT(s.room->timeCheckXray, 1);
  s.LensTo(s.Tooth() + engine::Vec2{1.2f, 0});
  s.Hold(0.1f);
  EXPECT_EQ(s.room->timeCheckXray, 0);
  EXPECT_FALSE(s.room->isOnFocus);
  s.LensTo(s.Tooth());
  // This hold has to start again from 0: had the first 1.5 s been kept, the two would make 3 s and
  // the stage would have moved on to Gun.
  s.Hold(1.5f);
  s.Release(s.At(*s.xray));
  EXPECT_EQ(s.room->timeCheckXray, 0);
  EXPECT_FALSE(s.room->isScaning);
  EXPECT_EQ(s.room->Stage(), Stage::Xray);
}

// At(int) hides the base class's At(object) by name, so a position has to be asked for as
// HospitalScene::At, here and in the tests that use this struct.
struct GunStage : HospitalScene {
  Hospital::VirusController* germs = nullptr;
  engine::Object* gun = nullptr;
  GunStage() {
    OpenDentist();
    PlayTo(Stage::Gun);
    germs = room->virusController.Get();
    gun = &ToolObject("Page2/Gun");
  }
  Hospital::Virus* At(int place) { return germs->listVirus[std::size_t(place)].Get(); }
  void SprayOn(int place) { Bring(*gun, *room->gunTarget.Get(), HospitalScene::At(At(place)->gameObject())); }
};

TEST(Germs, SixComeInAndNoneIsHurtUntilTheLast) {
  HospitalScene s;
  s.OpenDentist();
  // PlayTo stops at the x-ray because going on to Gun would also run the five seconds after the
  // scan, and the germs' opening would be over before it could be looked at.
  s.PlayTo(Stage::Xray);
  s.FindTheBadTooth();
  // The zoom ends with the germs' opening spawn, as the tray brings the gun.
  s.Run(1.8f);
  Hospital::VirusController& germs = *s.room->virusController.Get();
  EXPECT_FALSE(germs.initDone);
  EXPECT_GT(germs.remainVirus, 4);
  s.Run(2);
  EXPECT_TRUE(germs.initDone);
  // Six germs in place and four in reserve make up the ten kills that end the stage.
  EXPECT_EQ(germs.GetRemainVirus(), 4);
  EXPECT_EQ(germs.Alive(), 6);
}

TEST(Germs, SprayDuringTheOpeningDoesNothing) {
  HospitalScene s;
  s.OpenDentist();
  s.PlayTo(Stage::Xray);
  s.FindTheBadTooth();
  s.Run(1.75f);
  Hospital::VirusController& germs = *s.room->virusController.Get();
  ASSERT_FALSE(germs.initDone);
  Hospital::Virus* first = nullptr;
  // There is no break, so this ends on the last active germ in the list; whichever has already
  // come in serves the test.
  for (const auto& g : germs.listVirus)
    if (g->gameObject().activeSelf()) first = g.Get();
  ASSERT_NE(first, nullptr);
  // The gun cannot be taken up while its page slides in; its spray switched on by hand.
  s.room->gunTarget->SetActive(true);
  s.room->gunTarget->transform().SetPosition(first->transform().Position());
  s.Run(0.2f);
  EXPECT_FLOAT_EQ(first->currentHp, 3);
  EXPECT_NE(GunAnimation(*s.room), "on");
}

TEST(Germs, OneTakesASecondAndAHalfOfSprayAndItsPlaceIsRefilledAfterItsDeath) {
  GunStage s;
  ASSERT_TRUE(s.germs->initDone);
  s.Take(*s.gun);
  Hospital::Virus& germ = *s.At(0);
  s.SprayOn(0);
  // A germ starts with 3 points and loses one for each half second of spray, so 0.55 s takes
  // exactly one.
  s.Run(0.55f);
  EXPECT_FLOAT_EQ(germ.currentHp, 2);
  EXPECT_EQ(GunAnimation(*s.room), "on");
  // Interrupted, the spray's time is kept.
  s.Bring(*s.gun, *s.room->gunTarget.Get(), {0, 8});
  s.Run(0.5f);
  EXPECT_EQ(GunAnimation(*s.room), "off");
  s.SprayOn(0);
  // With the 0.55 s from before the pause this makes 1.55 s of spray, enough for the third point.
  s.Run(1.0f);
  EXPECT_TRUE(germ.isDeath);
  EXPECT_EQ(s.room->Current(Tool::Gun), 1) << "counted as the death begins";
  EXPECT_TRUE(germ.gameObject().activeSelf()) << "its animation still plays";
  // The dying germ still holds its place, so the reserve is not drawn on until its animation has
  // ended.
  EXPECT_EQ(s.germs->GetRemainVirus(), 4);
  s.Run(0.8f);
  EXPECT_EQ(s.germs->GetRemainVirus(), 3) << "a reserve germ came to the freed place";
  EXPECT_EQ(s.germs->Alive(), 6);
}

TEST(Germs, AfterTenKillsNoneComesAndTheGunMovesTheGameOn) {
  GunStage s;
  s.Take(*s.gun);
  // The first round kills the six germs in place and the second the four that refilled them, which
  // makes ten; the third is only slack. The count is checked between rounds, and places left empty
  // are skipped inside.
  for (int round = 0; round < 3 && s.room->Current(Tool::Gun) < 10; ++round)
    for (int place = 0; place < 6; ++place) {
      if (!s.At(place)->gameObject().activeSelf()) continue;
      s.SprayOn(place);
      // Longer than the 1.5 s a germ lasts, so each one is dead before the gun moves to the next
      // place.
      s.Run(1.7f);
    }
  s.Run(1);
  EXPECT_EQ(s.room->Current(Tool::Gun), 10);
  EXPECT_EQ(s.germs->GetRemainVirus(), 0);
  EXPECT_EQ(s.germs->Alive(), 0);
  // Letting go of the gun is what moves the game on, so the new stage is checked straight after
  // it.
  s.Release(s.HospitalScene::At(*s.gun));
  EXPECT_TRUE(s.gun->Child(4)->activeSelf());
  EXPECT_EQ(s.room->Stage(), Stage::Drill);
  EXPECT_TRUE(s.Active("Canvas/Dentist/TreatStage/Zoom/Broken"));
  EXPECT_FALSE(s.Active("Canvas/Dentist/TreatStage/Zoom/Germs"));
}

// Unlike XrayStage, this leaves the tool in the tray, so each test takes the drill up itself. The
// drill's second child is its working end, the point DrillOn brings onto a piece.
struct DrillStage : HospitalScene {
  engine::Object* drill = nullptr;
  DrillStage() {
    OpenDentist();
    PlayTo(Stage::Drill);
    drill = &ToolObject("Page3/Drill");
  }
  Hospital::BreakTeeth& Piece(int i) { return *Patient().breakTeethList[std::size_t(i)].Get(); }
  void DrillOn(int i) { Bring(*drill, *drill->Child(1), At(Piece(i).gameObject())); }
};

TEST(Drill, TwoSecondsAndTwoMoreBreakAPieceWhichCountsASecondLater) {
  DrillStage s;
  ASSERT_EQ(s.room->Stage(), Stage::Drill);
  s.Take(*s.drill);
  s.DrillOn(0);
  s.Run(2);
  EXPECT_TRUE(s.room->isPlayingSound);
  s.Bring(*s.drill, *s.drill->Child(1), {0, 8});
  s.Run(0.5f);
  EXPECT_FALSE(s.room->isPlayingSound) << "0.3 s after the contact ends";
  EXPECT_TRUE(s.Piece(0).gameObject().activeSelf());
  s.DrillOn(0);
  // Drilling time is kept over the pause: 2 s before it and 2.05 s now pass the four seconds a
  // piece takes.
  s.Run(2.05f);
  EXPECT_FALSE(s.Piece(0).gameObject().activeSelf()) << "burst";
  // Two counts run side by side: the tool's entry has already grown by one for this piece, while
  // teethComplete follows a second after the burst.
  EXPECT_EQ(s.room->teethComplete, 0);
  EXPECT_NEAR(s.room->Current(Tool::Drill), 1, 1e-4f);
  s.Run(1.05f);
  EXPECT_EQ(s.room->teethComplete, 1);
}

TEST(Drill, TheEntryIsFullAtFourPiecesEvenWhenThePiecesReportedLess) {
  DrillStage s;
  s.Take(*s.drill);
  // The entry is left at 3.5, half a piece short, so the 4 expected below can only come from the
  // completed pieces.
  s.room->UpdateSlider(3.5f);
  for (int i = 0; i < 4; ++i) s.room->CompleteDrillTeeth();
  EXPECT_EQ(s.room->Current(Tool::Drill), 4);
  // Still in hand a second later: the stage waits for the drill to be let go.
  s.Run(1.1f);
  EXPECT_EQ(s.room->Stage(), Stage::Drill);
  EXPECT_TRUE(s.Active("Canvas/Dentist/TreatStage/Zoom/Repaired"));
  s.Release(s.At(*s.drill));
  EXPECT_EQ(s.room->Stage(), Stage::New_Teeth);
  // Time for the view to go back from the zoom to the clean stage and for the tray to bring the
  // page of new teeth.
  s.Run(6);
  EXPECT_TRUE(s.Active("Canvas/Dentist/CleanStage"));
  EXPECT_TRUE(s.Active("Canvas/Dentist/Tray/Page4"));
  EXPECT_EQ(s.Patient().BadToothAttachment(), "rang/r15");
}

}  // namespace
