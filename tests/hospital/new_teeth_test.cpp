// The last stage: the row of new teeth, its prices and unlocks, fitting a tooth into the gap, and
// the end panel's coins with the video that doubles them once.
#include <gtest/gtest.h>

#include "core/my_pref.h"
#include "shared/panels/panel_controller.h"
#include "shared/panels/panel_virtual.h"
#include "shared/popups/out_of_money_popup.h"
#include "shared/popups/popup_controller.h"
#include "hospital/new_teeth_store.h"
#include "hospital_fixture.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text.h"

namespace {

using Stage = Hospital::DentistRoom::GameStage;
using Tool = Hospital::DentistRoom::ToolState;

struct TeethStage : HospitalScene {
  explicit TeethStage(int gems = 0) {
    GameState::Current().Wallet().Set(LockedType::Gem, gems);
    OpenDentist();
    PlayTo(Stage::New_Teeth);
  }
  engine::Object& Tooth(int id) { return *room->listTeeths[std::size_t(id - 1)].Get(); }
  engine::Object& Lock(int id) { return *Tooth(id).Child(0); }
  bool PriceRed(int id) { return Lock(id).Child(1)->GetComponent<engine::Text>()->color.g < 0.5f; }
  engine::Vec2 Gap() { return At(*room->hurtTeeth.Get()); }
  void Click(engine::Object& o) {
    Press(At(o));
    Release(At(o));
  }
  void Drop(int id, engine::Vec2 at) {
    Take(Tooth(id));
    Move(at);
    Release(at);
  }
};

TEST(NewTeeth, OnAFreshInstallOnlyToothNineCanBePickedAndTheHintStartsThere) {
  TeethStage s;
  ASSERT_EQ(s.room->Stage(), Stage::New_Teeth);
  for (int id = 1; id <= 8; ++id) EXPECT_TRUE(s.Lock(id).activeSelf()) << id;
  EXPECT_FALSE(s.Lock(9).activeSelf());
  s.Take(s.Tooth(3));
  EXPECT_EQ(s.room->Tool(), Tool::None) << "the lock takes the press";
  // Let go off the lock: no purchase is asked for.
  s.Release({0, 0});
  engine::Vec2 nine = s.At(s.Tooth(9));
  engine::Object& hand = s.room->tutHand->gameObject();
  // Left alone, the hand shows the way from tooth 9 to the gap.
  int frames = 0;
  while (hand.activeSelf() && frames++ < 600) s.Step();
  while (!hand.activeSelf() && frames++ < 600) s.Step();
  ASSERT_TRUE(hand.activeSelf());
  // One frame on its way: still by tooth 9, the next tooth being two units off.
  EXPECT_LT(engine::Vec2::Distance(s.At(hand), nine), 0.2f);
  s.Run(1.5f);
  EXPECT_NEAR(s.At(hand).x, s.Gap().x, 0.02f);
  EXPECT_NEAR(s.At(hand).y, s.Gap().y, 0.02f);
  s.Take(s.Tooth(9));
  EXPECT_EQ(s.room->Tool(), Tool::New_Teeth);
  EXPECT_FALSE(hand.activeSelf());
}

TEST(NewTeeth, NinetyEightGemsAreTooFewAndNinetyNineBuyAToothForGood) {
  {
    TeethStage s(98);
    for (int id = 1; id <= 6; ++id) EXPECT_TRUE(s.PriceRed(id)) << id;
    s.Click(s.Lock(2));
    EXPECT_EQ(s.Gems(), 98);
    EXPECT_TRUE(s.Lock(2).activeSelf());
    EXPECT_FALSE(Hospital::NewTeethStore::IsUnlocked(2));
    // The gem out-of-money popup opens instead, and leads to the bank.
    s.Run(0.5f);
    OutOfMoneyPopup* popup = PopupController::Instance->OutOfMoney();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_FALSE(popup->IsCoin());
    popup->ButtonGoToBank();
    s.Run(0.5f);
    PanelVirtual* bank = PanelController::Instance->Panel(PanelController::Kind::Bank);
    ASSERT_NE(bank, nullptr);
    // Back from the bank with gems enough, the prices read white again.
    GameState::Current().Wallet().Set(LockedType::Gem, 99);
    bank->ButtonClose();
    s.Step();
    for (int id = 1; id <= 6; ++id) EXPECT_FALSE(s.PriceRed(id)) << id;
  }
  TeethStage s(99);
  for (int id = 1; id <= 6; ++id) EXPECT_FALSE(s.PriceRed(id)) << id;
  s.Click(s.Lock(2));
  EXPECT_EQ(s.Gems(), 0);
  EXPECT_FALSE(s.Lock(2).activeSelf());
  EXPECT_TRUE(Hospital::NewTeethStore::IsUnlocked(2));
  EXPECT_EQ(s.store.Saved().GetInt(MyPref::StoredKey("NewTeeth2"), 0), 1) << "on the disk with the gems paid";
  EXPECT_EQ(s.store.Saved().GetInt(MyPref::StoredKey("Gem"), -1), 0);
  // Now short, the other prices turn red.
  EXPECT_TRUE(s.PriceRed(1));
  // Unlocked in the next game too.
  s.hospital->ButtonBack();
  s.Step();
  s.OpenDentist();
  EXPECT_FALSE(s.Lock(2).activeSelf());
  EXPECT_TRUE(s.Lock(1).activeSelf());
}

TEST(NewTeeth, TheVideoTeethUnlockWithAVideo) {
  TeethStage s;
  s.VideosPay();
  s.Click(s.Lock(7));
  EXPECT_FALSE(s.Lock(7).activeSelf());
  EXPECT_TRUE(Hospital::NewTeethStore::IsUnlocked(7));
  EXPECT_FALSE(Hospital::NewTeethStore::IsUnlocked(8));
  EXPECT_EQ(s.Gems(), 0);
}

TEST(NewTeeth, ADropHalfAUnitOffJumpsBackAndTheStageStaysOpen) {
  struct Case {
    float off;
    bool fitted;
  };
  for (Case c : {Case{0.5f, false}, Case{0.7f, false}, Case{0.49f, true}, Case{0, true}}) {
    TeethStage s;
    engine::Vec3 home = s.Tooth(9).transform().LocalPosition();
    s.Drop(9, s.Gap() + engine::Vec2{c.off, 0});
    EXPECT_EQ(s.Tooth(9).transform().LocalPosition().x, home.x) << c.off;
    EXPECT_EQ(s.Patient().curTeethId, c.fitted ? 9 : 0) << c.off;
    s.Run(1.6f);
    EXPECT_EQ(s.room->EndPanelShown(), c.fitted) << c.off;
    EXPECT_EQ(s.room->Stage(), Stage::New_Teeth);
  }
}

TEST(NewTeeth, TheEndPaysAHundredAndItsVideoAHundredMoreOnce) {
  TeethStage s;
  s.VideosPay();
  int before = s.Coins();
  s.Drop(9, s.Gap());
  EXPECT_EQ(s.Patient().BadToothAttachment(), "rang/rang_9");
  s.Run(1.6f);
  ASSERT_TRUE(s.room->EndPanelShown());
  EXPECT_EQ(s.Coins(), before + 100);
  EXPECT_EQ(s.room->endRewardText->text, "100");
  engine::Object& x2 = s.Obj("Canvas/Dentist/EndPanel/Card/ButtonX2");
  s.Run(0.6f);
  s.Click(x2);
  EXPECT_EQ(s.Coins(), before + 200);
  EXPECT_EQ(s.room->endRewardText->text, "200");
  EXPECT_FALSE(x2.activeSelf());
  // Asked again (the button gone, a second request all the same): nothing more.
  s.room->OnClickButtonX2Reward();
  s.Step();
  EXPECT_EQ(s.Coins(), before + 200);
  // The next game shows the button again.
  s.hospital->ButtonBack();
  s.Step();
  s.OpenDentist();
  EXPECT_TRUE(x2.activeSelf());
  EXPECT_FALSE(s.room->EndPanelShown());
  EXPECT_EQ(s.room->Stage(), Stage::TweezerAndBrush);
  EXPECT_FALSE(s.room->isUnlockU_Brush);
}

}  // namespace
