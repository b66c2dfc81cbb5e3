// The hall: the cat's dirt marks, its walks and carry area, the feeling the stay raises, the
// door and back buttons, and the direct start in the dentist's room from the mini-game menu.
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "framework/audio/audio_manager.h"
#include "hospital_fixture.h"
#include "platform/scene/skeleton/skeleton_graphic.h"

namespace {

using Hospital::RoomType;

int MarksDrawn(Hospital::Character& cat) {
  int n = 0;
  for (int k = 1; k <= 10; ++k)
    if (cat.anim->skeleton()->GetAttachment("TURNON-d" + std::to_string(k))) ++n;
  return n;
}

TEST(Hall, ShowsNoMarksFromSevenTenthsCleanAndAllTenOnADirtyCat) {
  // A fresh save's cat comes in unwashed: all ten, drawn as it comes in.
  HospitalScene s;
  EXPECT_EQ(MarksDrawn(*s.cat), 10);
  EXPECT_EQ(s.cat->DirtyIds().size(), 10u);
  for (float clean : {0.7f, 1.0f}) {
    s.cat->SetDirty(clean);
    EXPECT_EQ(MarksDrawn(*s.cat), 0) << clean;
  }
  s.cat->SetDirty(0.69f);
  EXPECT_EQ(MarksDrawn(*s.cat), 10) << "the marks chosen are never taken off";
}

TEST(Hall, TapsNearerThanOneAndAHalfAcrossLeaveTheCatWhereItIs) {
  HospitalScene s;
  engine::Vec3 origin = s.cat->Origin();
  s.cat->WalkingToTarget({origin.x + 1.4f, origin.y, 0});
  s.Step();
  EXPECT_EQ(s.cat->state, Hospital::Character::State::None);
  EXPECT_FLOAT_EQ(s.cat->Position().x, origin.x);
  s.cat->WalkingToTarget({origin.x + 3, origin.y, 0});
  s.Step();
  EXPECT_EQ(s.cat->state, Hospital::Character::State::Move);
  EXPECT_EQ(s.cat->CurrentAnimation(), "walk");
  EXPECT_LT(s.cat->transform().LocalScale().x, 0) << "faces right, the way it walks";
  // A walking cat walks on to a nearer target and stops there.
  s.Run(1);
  float x = s.cat->Position().x;
  s.cat->WalkingToTarget({x + 0.5f, origin.y, 0});
  s.Run(1);
  EXPECT_NEAR(s.cat->Position().x, x + 0.5f, 1e-3f);
  EXPECT_EQ(s.cat->state, Hospital::Character::State::None);
  EXPECT_EQ(s.cat->CurrentAnimation(), "idle_normal");
}

TEST(Hall, TheFloorSendsTheCatAndAnswersEveryTap) {
  HospitalScene s;
  engine::Vec3 origin = s.cat->Origin();
  s.Press({origin.x - 4, origin.y - 1});
  s.Release({origin.x - 4, origin.y - 1});
  EXPECT_EQ(s.cat->state, Hospital::Character::State::Move);
  EXPECT_FLOAT_EQ(s.cat->Target().x, origin.x - 4);
  s.Run(4.2f);
  EXPECT_NEAR(s.cat->Position().x, origin.x - 4, 1e-3f);
  EXPECT_EQ(s.cat->state, Hospital::Character::State::None);
}

TEST(Hall, TheCatIsCarriedInsideItsAreaAndComesDownOnTheFloor) {
  struct Case {
    engine::Vec2 drag;  // from the press point
    engine::Vec2 at;    // where the cat is held, from its standing point
  };
  const float across = 7, up = 4;
  for (Case c : {Case{{20, 0}, {across / 1.4f, 0}}, Case{{-20, 0}, {-across, 0}}, Case{{0, 20}, {0, up}}, Case{{0, -20}, {0, -up / 3}}}) {
    HospitalScene s;
    engine::Vec3 origin = s.cat->Origin();
    engine::Vec2 grip{origin.x, origin.y + 2};
    s.Press(grip);
    ASSERT_TRUE(s.cat->IsPicked());
    s.Move(grip + engine::Vec2{c.drag.x * 0.01f, c.drag.y * 0.01f});
    s.Move(grip + c.drag);
    EXPECT_EQ(s.cat->CurrentAnimation(), "lift");
    EXPECT_NEAR(s.cat->Position().x, origin.x + c.at.x, 1e-3f);
    EXPECT_NEAR(s.cat->Position().y, origin.y + c.at.y, 1e-3f);
    s.Release(grip + c.drag);
    EXPECT_TRUE(GameManager::IsAction) << "landing";
    s.Run(1.5f);
    EXPECT_FALSE(GameManager::IsAction);
    EXPECT_NEAR(s.cat->Position().y, origin.y, 1e-3f);
    EXPECT_EQ(s.cat->CurrentAnimation(), "idle_normal");
  }
}

TEST(Hall, APressLetGoWhereItBeganLeavesTheCatStanding) {
  HospitalScene s;
  engine::Vec3 origin = s.cat->Origin();
  engine::Vec2 grip{origin.x, origin.y + 2};
  s.Press(grip);
  ASSERT_TRUE(s.cat->IsPicked());
  s.Move(grip + engine::Vec2{0.05f, 0});
  s.Release(grip + engine::Vec2{0.05f, 0});
  s.Step();
  EXPECT_FALSE(GameManager::IsAction);
  EXPECT_EQ(s.cat->CurrentAnimation(), "idle_normal");
  EXPECT_FLOAT_EQ(s.cat->Position().y, origin.y);
}

TEST(Hall, TenSecondsInTheHospitalAddFiftyFeeling) {
  HospitalScene s;
  GameState::Current().Addition(StateType::Feeling, -100);
  float before = s.Need(StateType::Feeling);
  s.Run(10);
  // Five a second, less the need's own fall over those ten seconds.
  EXPECT_NEAR(s.Need(StateType::Feeling) - before, 50, 0.05f);
  // Topped up, it stays at the top.
  s.Run(20);
  EXPECT_FLOAT_EQ(s.Need(StateType::Feeling), 100);
}

TEST(Hall, TheDoorOpensTheDentistAndBackComesToTheHall) {
  HospitalScene s;
  EXPECT_EQ(s.hospital->CurrentRoomType(), RoomType::HallRoom);
  EXPECT_TRUE(s.Active("Canvas/Hall"));
  EXPECT_FALSE(s.Active("Canvas/Dentist"));
  s.Press(s.At(s.Obj("Canvas/Hall/Door")));
  s.Release(s.At(s.Obj("Canvas/Hall/Door")));
  EXPECT_EQ(s.hospital->CurrentRoomType(), RoomType::DentistRoom);
  EXPECT_TRUE(s.Active("Canvas/Dentist"));
  EXPECT_FALSE(s.Active("Canvas/Hall"));
  EXPECT_EQ(s.eng.analytics().RecentEvents().back()["name"], "PLAY_VER1012_BRUSH_TEETH");
  s.hospital->ButtonBack();
  s.Step();
  EXPECT_EQ(s.hospital->CurrentRoomType(), RoomType::HallRoom);
  EXPECT_TRUE(s.Active("Canvas/Hall"));
}

TEST(Hall, TheMiniGameMenuStartsInTheDentistsRoomOnce) {
  HospitalScene s;
  GameManager::IsRewardMiniGame = true;
  s.Reload();
  EXPECT_EQ(s.hospital->CurrentRoomType(), RoomType::DentistRoom);
  EXPECT_EQ(s.room->Stage(), Hospital::DentistRoom::GameStage::TweezerAndBrush);
  EXPECT_FALSE(GameManager::IsRewardMiniGame);
  EXPECT_EQ(s.eng.analytics().RecentEvents().back()["name"], "PLAY_VER1012_BRUSH_TEETH");
  EXPECT_EQ(AudioManager::Current().PlayingMusic(), MusicType::Hospital);
  // The next visit, from the map, starts in the hall.
  HospitalScene next;
  EXPECT_EQ(next.hospital->CurrentRoomType(), RoomType::HallRoom);
}

}  // namespace
