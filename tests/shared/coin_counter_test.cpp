// The coin counter every balance label counts rewards up with: a share of the reward with
// each landing icon, the balance at the end, and nothing written once its owner has gone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/scene/ui/text.h"
#include "shared/coin_counter.h"

namespace {

// What owns a counter in the game: a label field and the counter over it.
struct Owner {
  engine::Ref<engine::Text> label;
  CoinCounter coins{label, LockedType::Coin};
};

struct Counting {
  engine::Engine eng;
  engine::Object* point = nullptr;
  engine::Text* label = nullptr;
  std::unique_ptr<Owner> owner = std::make_unique<Owner>();
  // The flight, holding its icons until told to land them.
  Callback<> step, complete;
  int icons = 0;
  engine::Vec2 to;

  Counting() {
    label = &eng.world().CreateObject("Value").AddComponent<engine::Text>();
    point = &eng.world().CreateObject("Icon");
    point->transform().SetPosition({2, 5, 0});
    owner->label = *label;
  }
  CoinCounter::Flight Flight() {
    return [this](LockedType, engine::Vec2, engine::Vec2 target, int n, Callback<> s, Callback<> c) {
      icons = n;
      to = target;
      step = std::move(s);
      complete = std::move(c);
    };
  }
};

}  // namespace

TEST(CoinCounter, EachIconBringsItsShareAndTheCountEndsOnTheBalance) {
  struct Case {
    int balance, amount, icons;
    std::vector<std::string> shown;  // before the first icon, after each, after the end
  };
  const Case cases[] = {
      {150, 50, 5, {"100", "110", "120", "130", "140", "150", "150"}},
      {552, 102, 5, {"450", "470", "490", "510", "530", "550", "552"}},  // does not split evenly
      {451, 1, 1, {"450", "451", "451"}},
  };
  for (const Case& c : cases) {
    Counting g;
    int done = 0;
    g.owner->coins.CountUp(c.balance, c.amount, {0, 0}, g.point, c.icons, g.Flight(), [&] { ++done; });
    SCOPED_TRACE(c.balance);
    EXPECT_EQ(g.icons, c.icons);
    EXPECT_EQ(g.to, (engine::Vec2{2, 5}));
    std::vector<std::string> shown{g.label->text};
    for (int i = 0; i < c.icons; ++i) {
      g.step();
      shown.push_back(g.label->text);
    }
    EXPECT_EQ(done, 0);
    g.complete();
    shown.push_back(g.label->text);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(g.owner->coins.Shown(), c.balance);
    EXPECT_EQ(done, 1);
  }
}

TEST(CoinCounter, WithoutATargetAFlightOrIconsTheBalanceShowsAtOnce) {
  Counting g;
  int done = 0;
  g.owner->coins.CountUp(80, 30, {0, 0}, nullptr, 5, g.Flight(), [&] { ++done; });
  g.owner->coins.CountUp(90, 30, {0, 0}, g.point, 5, nullptr, [&] { ++done; });
  g.owner->coins.CountUp(95, 30, {0, 0}, g.point, 0, g.Flight(), [&] { ++done; });
  EXPECT_EQ(g.icons, 0) << "nothing flew";
  EXPECT_EQ(g.label->text, "95");
  EXPECT_EQ(done, 3);
}

TEST(CoinCounter, IconsLandingAfterTheOwnerHasGoneCountNothingButStillComplete) {
  Counting g;
  int done = 0;
  g.owner->coins.CountUp(150, 50, {0, 0}, g.point, 5, g.Flight(), [&] { ++done; });
  ASSERT_EQ(g.label->text, "100");
  g.owner.reset();
  for (int i = 0; i < 5; ++i) g.step();
  g.complete();
  EXPECT_EQ(g.label->text, "100");
  EXPECT_EQ(done, 1) << "what waits for the count goes on";
}

TEST(CoinCounter, AHeldAmountStaysOffTheLabelUntilTheCountBringsItIn) {
  Counting g;
  g.owner->coins.Show(100);
  g.owner->coins.Hold(50);
  g.owner->coins.Show(150);  // the balance announced as the reward is saved
  EXPECT_EQ(g.label->text, "100");
  g.owner->coins.Hold(20);  // a second reward before the first was counted
  g.owner->coins.Show(170);
  EXPECT_EQ(g.label->text, "100");
  g.owner->coins.CountUp(170, 20, {0, 0}, g.point, 2, g.Flight());
  EXPECT_EQ(g.label->text, "150") << "the count starts below the reward it brings, holding nothing back";
  g.step();
  g.step();
  g.complete();
  EXPECT_EQ(g.label->text, "170");
  g.owner->coins.Show(175);
  EXPECT_EQ(g.label->text, "175") << "nothing is held after the count";
}
