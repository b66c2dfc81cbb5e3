// Coins and gems in the game state, and the event that announces every change.
#include "core/wallet.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "core_fixture.h"

namespace {

// The wallet writes through prefs, and prefs through store, so they are declared in that order.
// sub comes last and is destroyed first, before the list that its callback fills.
class WalletTest : public ::testing::Test {
 protected:
  WalletTest() : prefs(store, "app."), wallet(prefs) {
    sub = wallet.Changed().Listen([this](LockedType t, int v) { heard.emplace_back(t, v); });
  }
  engine::ScopedLog log;  // no engine runs here
  engine::MemoryPrefStore store;
  SavedValues prefs;
  Wallet wallet;
  std::vector<std::pair<LockedType, int>> heard;
  Wallet::ChangedEvent::Subscription sub;
};

// The event carries the new balance, not the amount: charging 40 from 100 announces 60.
TEST_F(WalletTest, EveryChangeIsSavedThenAnnounced) {
  wallet.Set(LockedType::Coin, 100);
  wallet.Add(LockedType::Gem, 7);
  EXPECT_TRUE(wallet.TryCharge(LockedType::Coin, 40));
  EXPECT_EQ(store.Saved().GetInt("app.Coin", -1), 60);
  EXPECT_EQ(store.Saved().GetInt("app.Gem", -1), 7);
  using P = std::pair<LockedType, int>;
  EXPECT_EQ(heard, (std::vector<P>{{LockedType::Coin, 100}, {LockedType::Gem, 7}, {LockedType::Coin, 60}}));
}

// A charge of 6 exceeds the 5 gems. A charge of -1 must be refused too, as subtracting it would
// raise the balance to 6.
TEST_F(WalletTest, RefusedChargeChangesAndAnnouncesNothing) {
  wallet.Set(LockedType::Gem, 5);
  heard.clear();
  EXPECT_FALSE(wallet.TryCharge(LockedType::Gem, 6));
  EXPECT_FALSE(wallet.TryCharge(LockedType::Gem, -1));
  EXPECT_EQ(wallet.Balance(LockedType::Gem), 5);
  EXPECT_TRUE(heard.empty());
}

// The plain sum would pass INT_MAX by 9, and signed overflow is undefined in C++.
TEST_F(WalletTest, AddingSaturatesInsteadOfOverflowing) {
  wallet.Set(LockedType::Coin, INT_MAX - 1);
  wallet.Add(LockedType::Coin, 10);
  EXPECT_EQ(wallet.Balance(LockedType::Coin), INT_MAX);
}

}  // namespace
