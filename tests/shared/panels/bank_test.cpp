// The bank: 1000 coins for 10 gems paid at the press, 100 coins for a video that rewards, and
// the exchange's label red while the gems are short.
#include <gtest/gtest.h>

#include "platform/scene/ui/text.h"
#include "shared/panels/bank.h"
#include "town_fixture.h"

using town_test::Town;

namespace {
// Opens the bank with two empty callbacks and lets the scene settle, so the panel is built before
// it is fetched. The panel of that kind must exist by then and be a Bank, since the cast's result
// is dereferenced at once.
Bank& OpenBank(Town& t) {
  t.panels->OpenBank({}, {});
  t.Settle();
  return *dynamic_cast<Bank*>(t.panels->Panel(PanelController::Kind::Bank));
}
bool Red(const Bank& bank) { return bank.gemCoinText->color == engine::Color{1, 0, 0, 1}; }
}  // namespace

TEST(Bank, TheExchangeTakesTenGemsForAThousandCoinsAndIgnoresFewer) {
  struct Case {
    int gems;
    int gemsAfter;
    int coinsGained;
    bool redAfter;
  } cases[] = {{10, 0, 1000, true}, {9, 9, 0, true}, {25, 15, 1000, false}, {0, 0, 0, true}};
  // Each case gets its own town, so no gems or coins carry over. With 25 gems, 10 go and 15 stay,
  // enough for another exchange, so the label is not red; with exactly 10, none stay and it turns
  // red after the press.
  for (const Case& c : cases) {
    Town t;
    t.SetGems(c.gems);
    Bank& bank = OpenBank(t);
    EXPECT_EQ(Red(bank), c.gems < 10) << c.gems << " gems: the label as the bank opens";
    const int coins = t.Coins();
    bank.ButtonFreeCoinWithGem();
    EXPECT_EQ(t.Gems(), c.gemsAfter) << c.gems << " gems";
    EXPECT_EQ(t.Coins(), coins + c.coinsGained) << c.gems << " gems: paid at the press";
    EXPECT_EQ(Red(bank), c.redAfter) << c.gems << " gems";
    t.Run(2);
    EXPECT_EQ(t.Coins(), coins + c.coinsGained) << c.gems << " gems: the flight only counts the label up";
    EXPECT_EQ(t.money->coinText->text, std::to_string(coins + c.coinsGained)) << c.gems << " gems";
  }
}

TEST(Bank, TwoExchangesInARowEachPayAtTheirPress) {
  Town t;
  t.SetGems(20);
  Bank& bank = OpenBank(t);
  const int coins = t.Coins();
  bank.ButtonFreeCoinWithGem();
  // No frame runs between the presses, so the second comes while the first flight is still pending
  // and must take its own 10 of the 20 gems.
  bank.ButtonFreeCoinWithGem();
  EXPECT_EQ(t.Coins(), coins + 2000);
  EXPECT_EQ(t.Gems(), 0);
  t.Run(2);
  EXPECT_EQ(t.money->coinText->text, std::to_string(coins + 2000));
}

TEST(Bank, AVideoPaysAHundredCoinsOnlyWhenItRewards) {
  Town t;
  Bank& bank = OpenBank(t);
  const int coins = t.Coins();
  bank.ButtonFreeCoinWithAds();
  EXPECT_EQ(t.door->videos, 1);
  t.door->Reward(false);
  EXPECT_EQ(t.Coins(), coins) << "no video came";
  // The refused video used up its request, so a new press is needed; the reward further down
  // answers this one.
  bank.ButtonFreeCoinWithAds();
  t.Run(1);  // closed early: no answer at all
  EXPECT_EQ(t.Coins(), coins);
  t.door->Reward(true);
  EXPECT_EQ(t.Coins(), coins + 100);
  t.Run(2);
  EXPECT_EQ(t.money->coinText->text, std::to_string(coins + 100));
  EXPECT_TRUE(t.door->events.empty()) << "the bank logs no event";
}
