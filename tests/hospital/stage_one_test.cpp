// The first stage: the tweezer pulling the food bits out, the brushes fading the plaque, the
// foam's grace at the mouth's edge, and the progress that moves the game on to the x-ray.
#include <gtest/gtest.h>

#include "framework/audio/audio_manager.h"
#include "hospital/brush_zone.h"
#include "hospital/dirty_teeth.h"
#include "hospital/sprinkle.h"
#include "hospital_fixture.h"
#include "platform/scene/skeleton/skeleton_graphic.h"

namespace {

using Stage = Hospital::DentistRoom::GameStage;
using Tool = Hospital::DentistRoom::ToolState;

// Sets up the dentist's first stage and plays it by carrying tools to world points. Take lifts a
// tool, Bring carries one of its points to a target, and Release lets it go; the room then holds
// each tool's progress and the stage. Bits and spots are numbered from 1 here and stored from 0,
// so Bit(5) reads index 4, and an id of 0 would wrap to a huge index. The tweezer fills its own
// entry up to 12, while both brushes share one entry up to 13.
struct StageOne : HospitalScene {
  engine::Object* tweezer = nullptr;
  engine::Object* brush = nullptr;
  engine::Object* ubrush = nullptr;
  StageOne() {
    OpenDentist();
    tweezer = &ToolObject("Page0/Tweezer");
    brush = &ToolObject("Page0/Brush");
    ubrush = &ToolObject("Page0/UBrush");
  }
  engine::Vec2 Bit(int id) { return At(*Patient().listTeethGarbageBones[std::size_t(id - 1)].Get()); }
  engine::Vec2 Spot(int id) { return At(Patient().dirtyTeeths[std::size_t(id - 1)]->gameObject()); }
  // Each bit is approached from 0.1 to its left and then touched, so the tweezer moves near the
  // bit whatever its position was before. The approach is already within reach, so the second move
  // may find the bit gone, which must not count twice.
  void PullAll() {
    Take(*tweezer);
    for (int id = 1; id <= 12; ++id) {
      Bring(*tweezer, *room->detectionPoint.Get(), Bit(id) + engine::Vec2{-0.1f, 0});
      Bring(*tweezer, *room->detectionPoint.Get(), Bit(id));
    }
    Release(At(*tweezer));
  }
  // The tool's third child is its done mark, shown once its entry is full.
  bool Done(engine::Object& tool) { return tool.Child(2)->activeSelf(); }
};

TEST(StageOne, TheTweezerDoneBeforeTheBrushLeavesTheStageForTheBrush) {
  StageOne s;
  s.PullAll();
  EXPECT_EQ(s.room->Current(Tool::Tweezer), 12);
  EXPECT_TRUE(s.Done(*s.tweezer));
  EXPECT_FALSE(s.Done(*s.brush));
  // The stage needs both entries full, so 12 bits alone leave it where it was.
  EXPECT_EQ(s.room->Stage(), Stage::TweezerAndBrush);
  EXPECT_EQ(s.room->Tool(), Tool::None);
  // Done, the tweezer is not taken up again.
  s.Take(*s.tweezer);
  EXPECT_EQ(s.room->Tool(), Tool::None);
  s.Release(s.At(*s.tweezer));
  // The brush, its entry full on release, moves the game on.
  s.Take(*s.brush);
  // A spot loses 0.4 of its alpha for 0.1 of brushing, so 0.25 clears it and 0.4 leaves a margin.
  for (int id = 1; id <= 13; ++id) {
    s.Bring(*s.brush, *s.brush->Child(1), s.Spot(id));
    s.Scrub(s.At(*s.brush), 0.4f);
  }
  s.Release(s.At(*s.brush));
  EXPECT_EQ(s.room->Current(Tool::Brush), 13);
  EXPECT_TRUE(s.Done(*s.brush));
  // The U-brush was never lifted, but it shares the brush's entry and so is marked done with it.
  EXPECT_TRUE(s.Done(*s.ubrush));
  EXPECT_EQ(s.room->Stage(), Stage::Xray);
  EXPECT_TRUE(s.room->xRay->gameObject().activeSelf());
  EXPECT_EQ(s.Patient().CurrentAnimation(), "rang_sach2");
}

TEST(StageOne, ABitPulledTwiceCountsOnce) {
  StageOne s;
  s.Take(*s.tweezer);
  for (int i = 0; i < 3; ++i) {
    s.Bring(*s.tweezer, *s.room->detectionPoint.Get(), s.Bit(5) + engine::Vec2{-0.1f, 0});
    s.Bring(*s.tweezer, *s.room->detectionPoint.Get(), s.Bit(5));
  }
  EXPECT_EQ(s.room->Current(Tool::Tweezer), 1);
  // One of twelve bits is gone, although the tweezer passed over its place three times.
  EXPECT_EQ(s.Patient().RemainGarbages().size(), 11u);
  EXPECT_EQ(s.Patient().anim->skeleton()->GetAttachment("ban_5"), nullptr);
}

TEST(StageOne, TheTweezerPullsOnlyWithinReachAndOnlyWhenItMoves) {
  struct Case {
    engine::Vec2 off;
    int pulled;
  };
  // The reach lies between 0.149 and 0.16. The last case goes down instead of sideways, so a check
  // of x alone would not do. Each case has its own scene, because the count carries on within one.
  for (Case c : {Case{{0.14f, 0}, 1}, Case{{0.16f, 0}, 0}, Case{{0, -0.149f}, 1}}) {
    StageOne s;
    s.Take(*s.tweezer);
    s.Bring(*s.tweezer, *s.room->detectionPoint.Get(), s.Bit(3) + c.off);
    EXPECT_EQ(s.room->Current(Tool::Tweezer), c.pulled) << c.off.x << ", " << c.off.y;
  }
}

TEST(StageOne, ABrushEntryWithin0015OfThirteenCountsAsFull) {
  struct Case {
    float reported;
    float entry;
  };
  // The line is 13 - 0.015 = 12.985: 12.986 is raised to 13, 12.98 stays as reported, and 13.5 is
  // cut back to 13.
  for (Case c : {Case{12.986f, 13}, Case{12.98f, 12.98f}, Case{13.5f, 13}}) {
    StageOne s;
    s.Take(*s.brush);
    s.room->UpdateSlider(c.reported);
    EXPECT_FLOAT_EQ(s.room->Current(Tool::Brush), c.entry) << c.reported;
  }
  // Progress with nothing in hand is dropped.
  StageOne s;
  s.room->UpdateSlider(3);
  EXPECT_EQ(s.room->Current(Tool::Brush), 0);
}

TEST(StageOne, TheManualBrushHeldStillDoesNothingAndTheUBrushCleansHeldStill) {
  StageOne s;
  s.Take(*s.brush);
  s.Bring(*s.brush, *s.brush->Child(1), s.Spot(4));
  s.Hold(0.5f);
  EXPECT_FLOAT_EQ(s.Patient().DirtyAlpha(4), 1);
  s.Release(s.At(*s.brush));
  s.Run(0.6f);
  // The U-brush, once its video has paid, cleans held still.
  s.VideosPay();
  // The U-brush's second child is the button that plays the video, and it is hidden once paid. The
  // brushing end is its fourth child, unlike the manual brush, whose end is the second.
  s.Press(s.At(*s.ubrush->Child(1)));
  s.Release(s.At(*s.ubrush->Child(1)));
  EXPECT_TRUE(s.room->isUnlockU_Brush);
  EXPECT_FALSE(s.ubrush->Child(1)->activeSelf());
  s.Take(*s.ubrush);
  EXPECT_EQ(s.room->Tool(), Tool::U_Brush);
  EXPECT_EQ(s.room->u_brush->state()->GetCurrent(0)->Name(), "on");
  s.Bring(*s.ubrush, *s.ubrush->Child(3), s.Spot(4));
  s.Hold(0.5f);
  EXPECT_EQ(s.Patient().DirtyAlpha(4), 0);
  // The U-brush's work is read from the manual brush's entry: one whole spot is worth 1.
  EXPECT_NEAR(s.room->Current(Tool::Brush), 1, 1e-4f);
}

TEST(StageOne, ALockedUBrushStaysOnTheTray) {
  StageOne s;
  s.Take(*s.ubrush);
  EXPECT_EQ(s.room->Tool(), Tool::None);
  EXPECT_FALSE(s.room->isUnlockU_Brush);
}

TEST(StageOne, ASpotBrushedForATenthKeepsSixTenthsAndANewGameRestoresIt) {
  StageOne s;
  s.Take(*s.brush);
  s.Bring(*s.brush, *s.brush->Child(1), s.Spot(2));
  // Five physics steps of scrubbing.
  s.Patient().dirtyTeeths[1]->stayTime = 0;
  s.room->BrushTeeth(2, 0.1f);
  // Progress is the alpha taken off: 1 - 0.6 = 0.4.
  EXPECT_NEAR(s.Patient().DirtyAlpha(2), 0.6f, 1e-5f);
  EXPECT_NEAR(s.room->Current(Tool::Brush), 0.4f, 1e-5f);
  // Taken up again later, it goes on from there and its reports make exactly one in all.
  s.room->BrushTeeth(2, 0.2f);
  s.room->BrushTeeth(2, 0.26f);
  EXPECT_EQ(s.Patient().DirtyAlpha(2), 0);
  // The first call gave 0.4, so the later two may add only 0.6 between them, however far their
  // time runs past the end of the fade.
  EXPECT_NEAR(s.room->Current(Tool::Brush), 1, 1e-5f);
  s.Release(s.At(*s.brush));
  s.hospital->ButtonBack();
  s.Step();
  s.OpenDentist();
  EXPECT_FLOAT_EQ(s.Patient().DirtyAlpha(2), 1);
  EXPECT_EQ(s.room->Current(Tool::Brush), 0);
}

TEST(StageOne, TheFoamAndItsSoundCarryOnOverAMomentOutOfTheMouth) {
  StageOne s;
  Hospital::BrushZone& zone = *s.Obj("Canvas/Dentist/CleanStage/Patient/BrushZone").GetComponent<Hospital::BrushZone>();
  Hospital::Sprinkle& foam = *s.room->brushParticle.Get();
  s.Take(*s.brush);
  s.Bring(*s.brush, *s.brush->Child(1), s.Spot(1));
  s.Run(0.1f);
  EXPECT_TRUE(zone.isOn);
  EXPECT_TRUE(foam.IsPlaying());
  EXPECT_TRUE(s.room->isPlaySoundBrush);
  // Out for 0.3 s and back: no break.
  s.Bring(*s.brush, *s.brush->Child(1), {0, 6});
  s.Run(0.3f);
  EXPECT_TRUE(foam.IsPlaying());
  s.Bring(*s.brush, *s.brush->Child(1), s.Spot(1));
  // It is now 0.8 s since the brush left the mouth. A stop left pending from then would have come
  // at 0.5 s, so coming back has to cancel it.
  s.Run(0.5f);
  EXPECT_TRUE(foam.IsPlaying());
  EXPECT_TRUE(zone.isOn);
  // Out for longer than half a second: both stop.
  s.Bring(*s.brush, *s.brush->Child(1), {0, 6});
  s.Run(0.6f);
  EXPECT_FALSE(zone.isOn);
  EXPECT_FALSE(foam.IsPlaying());
  EXPECT_FALSE(s.room->isPlaySoundBrush);
}

}  // namespace
