// The panel controller over the real templates: panels made once and kept, a second request
// for an open panel dropped with its actions, the bank's return to the panel it was opened
// over, a template that is missing, and the money bar's bank button.
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "shared/panels/bank.h"
#include "shared/panels/mini_games.h"
#include "shared/town_screens_dump.h"
#include "town_fixture.h"

using town_test::Town;
using Kind = PanelController::Kind;

namespace {
// Tallies how often a panel runs its open and close actions. The callbacks capture `this`, so a
// Counts must stay in place and alive for as long as a panel may still run them.
struct Counts {
  int opened = 0, closed = 0;
  Callback<> Open() {
    return [this] { ++opened; };
  }
  Callback<> Close() {
    return [this] { ++closed; };
  }
};
}  // namespace

TEST(PanelController, APanelIsMadeOnFirstUseAndASecondRequestWhileItIsOpenIsDropped) {
  Town t;
  Counts first, second;
  t.panels->OpenBank(first.Open(), first.Close());
  EXPECT_EQ(first.opened, 0) << "nothing runs before the template has arrived";
  // Settle runs 0.1 s of frames, enough for the template to arrive; only then is there a panel to
  // look up and an open action to have run.
  t.Settle();
  PanelVirtual* bank = t.panels->Panel(Kind::Bank);
  ASSERT_TRUE(bank);
  EXPECT_TRUE(bank->IsOpen());
  EXPECT_EQ(first.opened, 1);
  EXPECT_TRUE(t.Active("Canvas/Panels"));

  t.panels->OpenBank(second.Open(), second.Close());
  t.Settle();
  EXPECT_EQ(second.opened, 0) << "the open panel ignores the request";
  bank->ButtonClose();
  EXPECT_EQ(first.closed, 1);
  EXPECT_EQ(second.closed, 0) << "and its close action is never run";
  EXPECT_FALSE(t.Active("Canvas/Panels"));

  // No Settle follows this request: the panel was kept after closing, so the open action must run
  // inside the call itself. A second load would leave the count at 0 here.
  t.panels->OpenBank(second.Open(), second.Close());
  EXPECT_EQ(t.panels->Panel(Kind::Bank), bank) << "opened again, the same panel, at once";
  EXPECT_EQ(second.opened, 1);
}

TEST(PanelController, TheBankFromTheMapHidesTheCanvasAndOverAnotherPanelLeavesItUp) {
  Town t;
  // This first round also makes the bank, so the request over the menu further down finds it ready
  // and needs no Settle.
  t.panels->OpenBank({}, {});
  t.Settle();
  t.panels->Panel(Kind::Bank)->ButtonClose();
  EXPECT_FALSE(t.Active("Canvas/Panels")) << "opened alone, the bank takes the canvas with it";

  Counts menu;
  t.panels->OpenMiniGames(menu.Open(), menu.Close(), {});
  t.Settle();
  // The flag is already true with only the menu open, before a bank is asked for, and it must
  // clear once the menu closes.
  EXPECT_TRUE(t.panels->IsLockedBank());
  t.panels->OpenBank({}, {});
  EXPECT_EQ(DumpPanel()["name"], "Bank") << "the bank is on top";
  t.panels->Panel(Kind::Bank)->ButtonClose();
  EXPECT_TRUE(t.Active("Canvas/Panels")) << "closing the bank returns to the menu below";
  EXPECT_TRUE(t.panels->Panel(Kind::MiniGames)->IsOpen());
  EXPECT_EQ(DumpPanel()["name"], "MiniGames");
  // The bank's close must not run the menu's close action; that waits for the menu's own button.
  EXPECT_EQ(menu.closed, 0);

  t.panels->Panel(Kind::MiniGames)->ButtonClose();
  EXPECT_EQ(menu.closed, 1);
  EXPECT_FALSE(t.panels->IsLockedBank());
  EXPECT_FALSE(t.Active("Canvas/Panels"));
  EXPECT_TRUE(DumpPanel().is_null());
}

TEST(PanelController, AMissingTemplateOpensNothingAndALaterRequestTriesAgain) {
  Town t;
  t.panels->bankAsset = "panels/NoSuchBank";
  Counts c;
  t.panels->OpenBank(c.Open(), c.Close());
  t.Settle();
  EXPECT_TRUE(t.Logged("Asset Null panels/NoSuchBank"));
  EXPECT_EQ(c.opened, 0);
  EXPECT_EQ(t.panels->Panel(Kind::Bank), nullptr);
  EXPECT_FALSE(t.Active("Canvas/Panels"));

  // The retry works only if the failed request leaves nothing pending. The count then reaches 1,
  // not 2, because the first request's open action is dropped and not run late.
  t.panels->bankAsset = "panels/Bank";
  t.panels->OpenBank(c.Open(), c.Close());
  t.Settle();
  EXPECT_EQ(c.opened, 1);
  EXPECT_TRUE(t.panels->Panel(Kind::Bank)->IsOpen());
}

TEST(PanelController, TheMoneyBarsBankButtonOpensTheBankWithTheScenesActionsUnlessTheLockIsHeld) {
  Town t;
  Counts scene;
  t.money->SetEventMoney(scene.Open(), scene.Close());
  GameManager::IsAction = true;
  t.money->ButtonBank();
  t.Settle();
  // Still null after Settle, so the press under the lock did not even start a load that could open
  // the bank later.
  EXPECT_EQ(t.panels->Panel(Kind::Bank), nullptr);
  GameManager::IsAction = false;
  t.money->ButtonBank();
  t.Settle();
  ASSERT_TRUE(t.panels->Panel(Kind::Bank));
  EXPECT_EQ(scene.opened, 1);
  t.panels->Panel(Kind::Bank)->ButtonClose();
  EXPECT_EQ(scene.closed, 1);
}

TEST(MiniGames, AGameNotInTheGameShowsItsLockAndItsPressKeepsTheMenuOpen) {
  Town t;  // no loading manager: no game scene can be played
  Counts menu;
  int played = 0;
  t.panels->OpenMiniGames(menu.Open(), menu.Close(), [&] { ++played; });
  t.Settle();
  auto* games = dynamic_cast<MiniGames*>(t.panels->Panel(Kind::MiniGames));
  ASSERT_TRUE(games);
  EXPECT_TRUE(t.Active("Canvas/Panels/MiniGames/Jumping/Locked"));
  EXPECT_TRUE(t.Active("Canvas/Panels/MiniGames/Hospital/Locked"));
  // The refusal has to come before any change of state: the menu stays open, neither the play nor
  // the close action runs, and the static reward flag stays false.
  games->ButtonPlay(0);
  games->ButtonPlaySpecial(0);
  EXPECT_TRUE(games->IsOpen());
  EXPECT_EQ(played, 0);
  EXPECT_EQ(menu.closed, 0);
  EXPECT_FALSE(GameManager::IsRewardMiniGame);
}
