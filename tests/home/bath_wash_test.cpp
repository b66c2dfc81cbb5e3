// The bath in the home scene: soap scrubs each mark point once and lathers where it moves, a
// full second under the shower rinses and pays, a shorter one only plays water, and leaving
// the room or lifting the cat out puts everything back.
#include <gtest/gtest.h>

#include <algorithm>

#include "bath_fixture.h"
#include "framework/collision/collider_graphic.h"
#include "shared/fx_bumble.h"

using bath_test::BathHome;
using Home::BathRoom;

namespace {

// A cat in the bath with every mark on it (Dirty 0), the soap not yet taken.
struct DirtyBath : BathHome {
  // The need is set before the cat sits down, so that all ten marks are already on it. Dirty
  // counts cleanliness, with 0 the dirtiest and 100 clean. The coins are read last, so the tests
  // measure just what the washing pays.
  DirtyBath() {
    SetNeed(StateType::Dirty, 0.0f);
    IntoTheBath();
    // These are EXPECT checks because gtest's ASSERT macros return from the function, which a
    // constructor does not allow.
    EXPECT_TRUE(bath->IsBath());
    EXPECT_EQ(cat->DirtyIds().size(), 10u);
    coins = GameUtils::Coin();
  }
  // Coins held when the cat had sat down; a paid rinse must leave this number plus one.
  int coins = 0;
};

// The sums behind the checks: soap gives 5 for a mark, so three marks make 15, and the rinse adds
// 10 for each of them, so 15 + 30 = 45. The coin is one for the whole rinse, not one per mark.
TEST(BathWash, ScrubbingThreeMarksThenASecondUnderTheShowerRinsesAndPays) {
  DirtyBath g;
  g.Scrub({1, 5, 9});
  ASSERT_EQ(g.bath->ScrubbedIds(), (std::vector<int>{1, 5, 9}));
  EXPECT_NEAR(g.Need(StateType::Dirty), 15, 0.1);
  EXPECT_EQ(g.Shown(g.bath->Follows()), 3) << "one foam bubble on each scrubbed mark";
  // Lather left along the way is kept in Pools, apart from the bubbles in Follows that sit on
  // scrubbed marks. Its number depends on the distance moved, so the check asks for at least one.
  EXPECT_GE(g.Shown(g.bath->Pools()), 1);
  g.LetGo();
  EXPECT_EQ(g.Find(BathHome::kSoap)->transform().LocalPosition().xy(), g.bath->iconSoap->transform().LocalPosition().xy());
  EXPECT_FALSE(g.bath->IsSoap());

  // The shower is pressed and held here instead of using Shower, so that the payout can be checked
  // while the water is still running.
  g.Press(g.At(BathHome::kShower));
  EXPECT_TRUE(g.Active(BathHome::kWater));
  EXPECT_TRUE(g.CachePlaying());
  // Just past the full second a rinse takes; the points and the coin must arrive without waiting
  // for the release.
  g.Run(1.05f);
  EXPECT_NEAR(g.Need(StateType::Dirty), 45, 0.1) << "+10 for each rinsed mark";
  EXPECT_EQ(GameUtils::Coin(), g.coins + 1);
  EXPECT_TRUE(g.bath->ScrubbedIds().empty());
  EXPECT_FALSE(g.bath->IsSoapResult());
  for (int id : {1, 5, 9}) EXPECT_EQ(std::count(g.cat->DirtyIds().begin(), g.cat->DirtyIds().end(), id), 0) << id;
  EXPECT_TRUE(g.cat->starFx->activeSelf());
  EXPECT_EQ(g.cat->CurrentAnimation(), "relax");
  // At the payout the bubbles have merely begun to fade. They are counted as gone after the 1.0 s
  // and 1.2 s that follow.
  for (auto& b : g.bath->Follows()) EXPECT_TRUE(b->isFading);
  g.Run(1.0f);
  g.Release(g.At(BathHome::kShower));
  EXPECT_FALSE(g.Active(BathHome::kWater));
  EXPECT_FALSE(g.CachePlaying());
  g.Run(1.2f);
  EXPECT_EQ(g.Shown(g.bath->Follows()) + g.Shown(g.bath->Pools()), 0) << "all foam faded away";
}

TEST(BathWash, HalfASecondUnderTheShowerOnlyPlaysWaterAndKeepsTheFoamForTheNextTry) {
  DirtyBath g;
  g.Scrub({2, 3, 4});
  g.LetGo();
  g.Shower(0.5f);
  EXPECT_NEAR(g.Need(StateType::Dirty), 15, 0.1);
  EXPECT_EQ(GameUtils::Coin(), g.coins);
  EXPECT_FALSE(g.bath->IsRinsing()) << "letting go cancels the rinse";
  EXPECT_EQ(g.bath->ScrubbedIds().size(), 3u);
  EXPECT_EQ(g.Shown(g.bath->Follows()), 3);
  // A timer that survived the release would pass the full second during this wait, and the need
  // would read 45 instead of 15.
  g.Run(1);
  EXPECT_NEAR(g.Need(StateType::Dirty), 15, 0.1) << "a cancelled rinse never fires later";

  // The short shower used nothing up, so this full one still pays for all three marks: 15 + 3 x 10
  // = 45.
  g.Shower(1.1f);
  EXPECT_NEAR(g.Need(StateType::Dirty), 45, 0.1);
  EXPECT_EQ(GameUtils::Coin(), g.coins + 1);
}

TEST(BathWash, AMarkScrubbedTwiceCountsOnceAndSoapOffTheCatDoesNothing) {
  DirtyBath g;
  g.Scrub({6});
  // The soap leaves the mark by 0.3 units and comes back, touching it a second time. Counting
  // every touch would give 10 here instead of 5.
  g.Move(g.Mark(6) + engine::Vec2{0.3f, 0});
  g.Move(g.Mark(6));
  EXPECT_EQ(g.bath->ScrubbedIds(), std::vector<int>{6});
  EXPECT_NEAR(g.Need(StateType::Dirty), 5, 0.1);
  g.LetGo();

  // A fresh bath, because the first one already holds a scrubbed mark; from here on the checks use
  // this one alone.
  DirtyBath h;
  h.Press(h.At(BathHome::kSoap));
  h.Move({4.5f, 6});  // the wall, far from the cat
  EXPECT_TRUE(h.bath->ScrubbedIds().empty());
  EXPECT_EQ(h.Shown(h.bath->Pools()), 0);
  EXPECT_FALSE(h.bath->IsSoapResult());
  h.Release({4.5f, 6});
  h.Shower(1.1f);
  EXPECT_NEAR(h.Need(StateType::Dirty), 0, 0.1) << "showering without foam only plays water";
  EXPECT_EQ(GameUtils::Coin(), h.coins);
}

TEST(BathWash, TheEleventhLatherBubbleReusesTheOldest) {
  DirtyBath g;
  engine::Vec2 body;
  // Adds a tenth of each of the ten mark points, which gives their average, a point in the middle
  // of the cat's body.
  for (int id = 1; id <= 10; ++id) body = body + g.Mark(id) * 0.1f;
  g.Press(g.At(BathHome::kSoap));
  // Lather needs a move of a full unit: back and forth across the cat's body.
  std::vector<engine::Vec2> spots;
  // The spots alternate 0.6 units left and right of the middle, so neighbours are 1.2 units apart
  // and each move exceeds the full unit that lather needs.
  for (int i = 0; i < 11; ++i) spots.push_back(body + engine::Vec2{i % 2 == 0 ? -0.6f : 0.6f, 0});
  // Every spot must hit the cat's collider. A spot off the cat would leave no bubble, and the
  // count below would then fail for a reason that has nothing to do with reuse.
  for (engine::Vec2 p : spots) ASSERT_TRUE(PhysicGraphic::FindCast(p, std::uint32_t(g.bath->characterMask)));
  g.Move(spots[0]);
  ASSERT_EQ(g.bath->Pools().size(), 1u);
  // Remembers the oldest bubble by address, so that finding the same object at the back of the
  // list proves it was reused and not replaced.
  FxBumble* first = g.bath->Pools().front().Get();
  for (std::size_t i = 1; i < spots.size(); ++i) g.Move(spots[i]);
  EXPECT_EQ(g.bath->Pools().size(), std::size_t(BathRoom::kMaxPools));
  EXPECT_EQ(g.bath->Pools().back().Get(), first) << "the oldest moved to the end";
  EXPECT_NEAR(first->transform().Position().x, spots.back().x, 0.01);
  EXPECT_NEAR(first->transform().LocalScale().x, 0.5f, 0.1f) << "and swells in again";
}

// Points follow the scrubbed ids, while the coin needs marks still on the cat. Two ids give 2 x 5
// from the soap and 2 x 10 from the rinse, 30 in all, although the cat has no mark left.
TEST(BathWash, ARinseWhenNoMarkIsLeftAddsThePointsButPaysNothing) {
  DirtyBath g;
  g.Scrub({7, 8});
  g.LetGo();
  // Clean enough meanwhile: the cat's marks are gone although the scrubbed ids wait.
  g.cat->RemoveDirty({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  int coins = GameUtils::Coin();
  g.Run(1.0f);
  g.Shower(1.1f);
  EXPECT_NEAR(g.Need(StateType::Dirty), 30, 0.1);
  EXPECT_EQ(GameUtils::Coin(), coins);
}

// Ten marks give 50 from the soap, and the rinse would add 10 x 10 = 100. The sum of 150 must stop
// at 100.
TEST(BathWash, AFullBathCapsCleanlinessAtAHundred) {
  DirtyBath g;
  g.Scrub({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  g.LetGo();
  EXPECT_NEAR(g.Need(StateType::Dirty), 50, 0.1);
  g.Shower(1.1f);
  EXPECT_NEAR(g.Need(StateType::Dirty), 100, 0.01);
  EXPECT_TRUE(g.cat->DirtyIds().empty());
}

TEST(BathWash, LiftingTheCatOutHidesTheFoamAtOnceAndTheDropEndsTheBath) {
  DirtyBath g;
  g.Scrub({1, 2});
  g.LetGo();
  engine::Vec2 at = g.cat->transform().Position().xy() + engine::Vec2{0, 1};
  g.Press(at);
  // The way is about 2.53 units long, which Slide cuts into 50 moves of roughly 0.05, so the drag
  // arrives as a path and not as one jump.
  g.Slide(at, at + engine::Vec2{2.5f, 0.4f});
  // Checked with the cat still in hand: the foam goes at the lift, while the bath's state is
  // checked after the release.
  EXPECT_EQ(g.Shown(g.bath->Follows()) + g.Shown(g.bath->Pools()), 0);
  g.Release(at + engine::Vec2{2.5f, 0.4f});
  EXPECT_EQ(g.bath->CurrentState(), BathRoom::State::None);
  EXPECT_EQ(g.bath->ScrubbedIds().size(), 2u) << "scrubbed ids wait for the next rinse";
}

TEST(BathWash, LeavingTheRoomMidBathPutsEverythingBack) {
  DirtyBath g;
  // Scrub keeps hold of the soap, so leaving the room has both a held soap and a running rinse to
  // undo.
  g.Scrub({3});
  std::string held = g.bath->iconSoap->sprite;
  EXPECT_EQ(held, g.bath->iconSoapDrag);
  // Starts the rinse by a direct call, because the pointer is still busy holding the soap.
  g.bath->ButtonBathEnter();
  EXPECT_TRUE(g.bath->IsRinsing());
  g.bath->gameObject().SetActive(false);
  EXPECT_EQ(g.bath->CurrentState(), BathRoom::State::None);
  EXPECT_FALSE(g.bath->IsSoap());
  EXPECT_EQ(g.bath->iconSoap->sprite, g.bath->iconSoapNormal);
  EXPECT_FALSE(g.bath->IsRinsing());
  EXPECT_FALSE(g.Find(BathHome::kWater)->activeSelf());
  EXPECT_EQ(g.Shown(g.bath->Follows()) + g.Shown(g.bath->Pools()), 0);
  // Longer than a full rinse. If the rinse still ran, the scrubbed mark would add 10 and the need
  // would read 15 instead of 5.
  g.Run(1.5f);
  EXPECT_NEAR(g.Need(StateType::Dirty), 5, 0.1) << "no rinse after leaving";
}

// The same call is made in three conditions: out of the bath, in it under the lock, and in it
// unlocked. The last one must succeed, which shows that the first two were real refusals.
TEST(BathWash, TheSoapIsOnlyTakenInTheBathAndNeverUnderTheLock) {
  BathHome g;
  g.bath->ButtonSoap();
  EXPECT_FALSE(g.bath->IsSoap());
  g.IntoTheBath();
  GameManager::IsAction = true;
  g.bath->ButtonSoap();
  EXPECT_FALSE(g.bath->IsSoap());
  GameManager::IsAction = false;
  g.bath->ButtonSoap();
  EXPECT_TRUE(g.bath->IsSoap());
}

}  // namespace

namespace {

TEST(BathWash, LettingGoOfTheShowerAlwaysStopsTheWaterEvenUnderTheLock) {
  BathHome g;
  g.Press(g.At(BathHome::kShower));
  ASSERT_TRUE(g.Active(BathHome::kWater));
  ASSERT_TRUE(g.CachePlaying());
  // The lock is set while the water is running. It may block turning the shower on but not turning
  // it off, or the water and its sound would go on after the finger has left.
  GameManager::IsAction = true;  // something began meanwhile (a level-up, the cat's reaction)
  g.Release(g.At(BathHome::kShower));
  EXPECT_FALSE(g.Active(BathHome::kWater));
  EXPECT_FALSE(g.CachePlaying());
  g.Press(g.At(BathHome::kShower));
  EXPECT_FALSE(g.Active(BathHome::kWater)) << "but no water is turned on under it";
  GameManager::IsAction = false;
}

}  // namespace
