// The currency bar: showing the balances, redrawing on every change, paying out with flying
// coins, and the bank button.
#include <gtest/gtest.h>

#include "core/core_fixture.h"
#include "core/currency.h"
#include "core/game_utils.h"
#include "framework/effects/collection_effect_manger.h"
#include "framework/framework_components.h"
#include "shared/money.h"
#include "platform/scene/ui/text.h"

namespace {

// Boots a game with small data and builds a currency bar by hand: two labels, and a coin target at
// {3, 4} for the icons to fly to. Each test gets its own game and bar.
class CurrencyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Written before Boot, so that the run starts with this value already saved.
    game.PutInt("Tutorial", 0);
    gm = &game.Boot([](GameManager& m) { CoreGame::SmallData(m); });
    engine::Object& bar = game.eng->world().CreateObject("Money");
    coinText = &game.eng->world().CreateObject("Coin", &bar).AddComponent<engine::Text>();
    gemText = &game.eng->world().CreateObject("Gem", &bar).AddComponent<engine::Text>();
    engine::Object& target = game.eng->world().CreateObject("CoinTarget", &bar);
    target.transform().SetPosition({3, 4, 0});
    money = &bar.AddComponent<Money>([&](Money& m) {
      m.coinText = coinText;
      m.gemText = gemText;
      m.coinTarget = target;
    });
    // The bar draws the balances when it starts, so this frame has to pass before a test reads the
    // labels.
    game.Frame();
  }

  // A flight that lands its icons only when told to.
  struct ManualFlight {
    Callback<> step, complete;
    int count = 0;
    engine::Vec2 target;
    // The returned function holds a pointer to this struct, so the ManualFlight must stay in place
    // for as long as the bar may call it.
    Money::Flight fn() {
      return [this](LockedType, engine::Vec2, engine::Vec2 to, int n, Callback<> s, Callback<> c) {
        count = n;
        target = to;
        step = std::move(s);
        complete = std::move(c);
      };
    }
    // Plays a whole flight in its proper order: one step for each icon asked for, then the
    // completion.
    void Land() {
      for (int i = 0; i < count; ++i) step();
      complete();
    }
  };

  CoreGame game;
  GameManager* gm = nullptr;
  Money* money = nullptr;
  engine::Text* coinText = nullptr;
  engine::Text* gemText = nullptr;
};

TEST_F(CurrencyTest, BarShowsTheSavedBalancesWhenItStarts) {
  EXPECT_EQ(coinText->text, "450");
  EXPECT_EQ(gemText->text, "0");
  EXPECT_EQ(Money::Instance, money);
}

TEST_F(CurrencyTest, ShowCoinShowsTheValueOrTheSavedBalance) {
  money->ShowCoin(1234);
  EXPECT_EQ(coinText->text, "1234");
  GameUtils::SetCoin(77);
  // Minus one stands for the saved balance and is not drawn as a number.
  money->ShowCoin(-1);
  EXPECT_EQ(coinText->text, "77");
}

TEST_F(CurrencyTest, BarRedrawsOnEveryChangeOfBalanceWhileItIsShown) {
  GameUtils::SetCoin(77);
  EXPECT_EQ(coinText->text, "77");
  Currency::Add(LockedType::Gem, 3);
  EXPECT_EQ(gemText->text, "3");
  EXPECT_EQ(coinText->text, "77");

  // Hidden, the bar misses the change to 5 and keeps 77. It must read the balance again when
  // shown, and go on listening after that.
  money->gameObject().SetActive(false);
  GameUtils::SetCoin(5);
  EXPECT_EQ(coinText->text, "77") << "a hidden bar does not listen";
  money->gameObject().SetActive(true);
  EXPECT_EQ(coinText->text, "5") << "shown again, it catches up";
  GameUtils::SetCoin(6);
  EXPECT_EQ(coinText->text, "6");
}

TEST_F(CurrencyTest, ChargingChecksFirst) {
  struct Case {
    LockedType type;
    int balance, price;
    bool paid;
    int after;
  };
  // A price equal to the balance is paid and leaves 0, while one coin short is refused with
  // nothing taken. A negative price is refused too: subtracting -5 would turn 10 into 15.
  const Case cases[] = {{LockedType::Coin, 100, 30, true, 70}, {LockedType::Coin, 30, 30, true, 0},
                        {LockedType::Coin, 29, 30, false, 29}, {LockedType::Gem, 10, 10, true, 0},
                        {LockedType::Gem, 5, 99, false, 5},    {LockedType::Coin, 10, -5, false, 10}};
  for (const auto& c : cases) {
    if (c.type == LockedType::Gem) GameUtils::SetGem(c.balance);
    else GameUtils::SetCoin(c.balance);
    // Setting the balance has just redrawn the bar, so the labels are zeroed after it. A refused
    // charge must then leave "0" on the label, and a paid one replaces it with the new balance.
    money->ShowCoin(0);
    money->ShowGem(0);
    EXPECT_EQ(Currency::TryCharge(c.type, c.price), c.paid) << c.balance << " - " << c.price;
    EXPECT_EQ(Currency::Balance(c.type), c.after);
    engine::Text* label = c.type == LockedType::Gem ? gemText : coinText;
    EXPECT_EQ(label->text, c.paid ? std::to_string(c.after) : "0") << "the bar redraws only after a charge";
  }
}

TEST_F(CurrencyTest, PayOutSavesFirstThenCountsUpAsCoinsLand) {
  GameUtils::SetCoin(100);
  ManualFlight flight;
  // The save goes from 100 to 150 at once, while the label starts at 150 - 50 = 100 and gains 50 /
  // 5 = 10 with each icon.
  Money::PayOut(LockedType::Coin, 50, {0, 0}, 5, flight.fn());
  EXPECT_EQ(GameUtils::Coin(), 150) << "saved before the animation";
  EXPECT_EQ(coinText->text, "100") << "the label waits for the coins";
  EXPECT_EQ(flight.count, 5);
  EXPECT_EQ(flight.target, money->CoinPosition());
  EXPECT_EQ(flight.target, (engine::Vec2{3, 4}));
  std::vector<std::string> shown;
  for (int i = 0; i < 5; ++i) {
    flight.step();
    shown.push_back(coinText->text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"110", "120", "130", "140", "150"}));
  flight.complete();
  EXPECT_EQ(coinText->text, "150");
}

TEST_F(CurrencyTest, UnevenRewardStillEndsOnTheBalance) {
  GameUtils::SetCoin(0);
  ManualFlight flight;
  // 7 does not split evenly among 5 icons. Whole shares of 1 would stop at 5, so the label has to
  // end on the balance, not on the sum of the shares.
  Money::PayOut(LockedType::Coin, 7, {0, 0}, 5, flight.fn());
  flight.Land();
  EXPECT_EQ(coinText->text, "7");
}

TEST_F(CurrencyTest, LeavingTheSceneMidFlightLosesOnlyTheAnimation) {
  GameUtils::SetGem(1);
  ManualFlight flight;
  Money::PayOut(LockedType::Gem, 10, {0, 0}, 5, flight.fn());
  // The flight still holds its callbacks when the bar goes, so landing must cope with an owner
  // that no longer exists. The gems are unaffected, as 1 + 10 was saved before the flight began.
  game.eng->world().Destroy(money->gameObject());
  game.Frame();
  EXPECT_EQ(Money::Instance, nullptr);
  flight.Land();  // the icons land on nothing
  EXPECT_EQ(GameUtils::Gem(), 11);
}

TEST_F(CurrencyTest, CountUpShowsAnAmountAlreadySavedArrivingWithoutPayingItAgain) {
  GameUtils::SetCoin(150);
  ManualFlight flight;
  int done = 0;
  // The 50 is already part of the 150, so it is only taken off the label to start from 100; the
  // balance itself must not change.
  Money::CountUp(LockedType::Coin, 50, {0, 0}, 5, flight.fn(), [&] { ++done; });
  EXPECT_EQ(GameUtils::Coin(), 150) << "nothing added";
  EXPECT_EQ(coinText->text, "100");
  flight.step();
  EXPECT_EQ(coinText->text, "110");
  EXPECT_EQ(done, 0) << "not before the last coin";
  for (int i = 0; i < 4; ++i) flight.step();
  flight.complete();
  EXPECT_EQ(coinText->text, "150");
  EXPECT_EQ(done, 1);

  // Without a flight the label is already right and the completion runs at once.
  Money::CountUp(LockedType::Coin, 50, {0, 0}, 5, nullptr, [&] { ++done; });
  EXPECT_EQ(done, 2);
  EXPECT_EQ(coinText->text, "150");
}

TEST_F(CurrencyTest, WithoutAnEffectTheRewardShowsAtOnce) {
  GameUtils::SetCoin(10);
  Money::PayOut(LockedType::Coin, 5, {0, 0}, 5, nullptr);
  EXPECT_EQ(coinText->text, "15");
}

TEST_F(CurrencyTest, BankButtonWaitsForActionsAndTheTutorial) {
  int opened = 0;
  bool openRan = false, closeRan = false;
  // Stands in for the bank panel and runs both callbacks at once, which shows that SetEventMoney's
  // pair is handed on to the panel.
  money->openBankPanel = [&](Callback<> open, Callback<> close) {
    ++opened;
    Invoke(open);
    Invoke(close);
  };
  money->SetEventMoney([&] { openRan = true; }, [&] { closeRan = true; });
  GameManager::IsAction = true;
  money->ButtonBank();
  // Cleared before the next press, so that the tutorial alone is what holds that one back. The
  // flag is static and would otherwise stay set for later tests too.
  GameManager::IsAction = false;
  gm->SetTutorialType(GameManager::Tutorial::Pick);
  money->ButtonBank();
  EXPECT_EQ(opened, 0);
  gm->SetTutorialType(GameManager::Tutorial::None);
  money->ButtonBank();
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(openRan && closeRan);
}

}  // namespace

TEST_F(CurrencyTest, PayOutFliesThroughTheRewardEffects) {
  // The component types have to be registered before the prefabs that use them are instantiated.
  RegisterFrameworkComponents(game.eng->registry());
  game.eng->world().Instantiate(engine::Json{{"prefab", "AudioManager"}});  // the landing coins' sound
  game.eng->world().Instantiate(engine::Json{{"prefab", "CollectionEffectManger"}});
  game.Frame();
  ASSERT_NE(CollectionEffectManger::Instance, nullptr);
  GameUtils::SetCoin(100);
  // No flight is passed here, so the icons go through the CollectionEffectManger in the scene.
  Money::PayOut(LockedType::Coin, 50, {0, -3}, 5);
  EXPECT_EQ(GameUtils::Coin(), 150);
  EXPECT_EQ(coinText->text, "100") << "the label waits for the coins";
  CollectionEffect* flight = CollectionEffectManger::Instance->LastEffect();
  ASSERT_NE(flight, nullptr);
  EXPECT_TRUE(flight->IsActive);
  std::vector<std::string> shown;
  // The limit of 200 frames makes an effect that never ends fail the check below instead of
  // hanging the test.
  for (int i = 0; i < 200 && flight->IsActive; ++i) {
    game.Frame();
    // Only changes are recorded, so the sequence does not depend on which frame an icon lands in.
    if (shown.empty() || shown.back() != coinText->text) shown.push_back(coinText->text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"100", "110", "120", "130", "140", "150"}));
  EXPECT_FALSE(flight->IsActive);
}

TEST_F(CurrencyTest, WithoutTheRewardEffectsThePayOutShowsAtOnce) {
  // Checks the premise: the fixture creates no effect manager, so the default flight has nothing
  // to fly with.
  ASSERT_EQ(CollectionEffectManger::Instance, nullptr);
  GameUtils::SetGem(2);
  Money::PayOut(LockedType::Gem, 3, {0, 0}, 5);
  EXPECT_EQ(gemText->text, "5");
  EXPECT_EQ(GameUtils::Gem(), 5);
}

TEST_F(CurrencyTest, ABarOfTheNextSceneIsNotCountedDownByAnOldFlight) {
  GameUtils::SetCoin(100);
  ManualFlight flight;
  Money::PayOut(LockedType::Coin, 50, {0, 0}, 5, flight.fn());
  game.eng->world().Destroy(money->gameObject());
  game.Frame();
  engine::Object& next = game.eng->world().CreateObject("NextMoney");
  auto* label = &game.eng->world().CreateObject("Coin", &next).AddComponent<engine::Text>();
  // Only the coin label is set, so this bar also has to start without a gem label or a coin
  // target.
  next.AddComponent<Money>([&](Money& m) { m.coinText = label; });
  game.Frame();
  // The new bar shows the full saved balance; the 50 held back for the flight concerned the old
  // label only.
  EXPECT_EQ(label->text, "150");
  flight.step();
  EXPECT_EQ(label->text, "150") << "the landing icon belonged to the old bar";
  // Land plays all five steps again after the single one above, and then the completion; none of
  // them may move the new label.
  flight.Land();
  EXPECT_EQ(label->text, "150");
}
