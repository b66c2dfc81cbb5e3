/*
 * Checks how the subscription returned by Listen governs a callback: it hears each Raise until
 * that subscription is reset or destroyed, and a move carries the registration along. Locals
 * captured by the callbacks record the calls.
 */
#include "framework/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TEST(Event, EveryListenerHearsUntilItsSubscriptionEnds) {
  Event<int> e;
  std::vector<std::string> heard;
  auto a = e.Listen([&](int v) { heard.push_back("a" + std::to_string(v)); });
  {
    auto b = e.Listen([&](int v) { heard.push_back("b" + std::to_string(v)); });
    e.Raise(1);
  }
  e.Raise(2);
  a.Reset();
  e.Raise(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "a2"}));
  EXPECT_EQ(e.ListenerCount(), 0u);
}

TEST(Event, ListenersMayStopThemselvesOrOthersWhileItRuns) {
  Event<> e;
  int first = 0, second = 0, late = 0;
  Event<>::Subscription s1, s2, s3;
  s1 = e.Listen([&] {
    ++first;
    s1.Reset();
    s2.Reset();  // stopped before its turn: not called
    s3 = e.Listen([&] { ++late; });  // added meanwhile: waits for the next event
  });
  s2 = e.Listen([&] { ++second; });
  e.Raise();
  // The first raise ran only the first listener, which ended s1 and s2 and added s3. This one
  // therefore reaches just the late listener, giving 1, 0 and 1.
  e.Raise();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(late, 1);
}

TEST(Event, SubscriptionOutlivingItsEventIsHarmless) {
  Event<int>::Subscription s;
  {
    auto e = std::make_unique<Event<int>>();
    s = e->Listen([](int) {});
    EXPECT_TRUE(s.Active());
  }
  EXPECT_FALSE(s.Active());
  s.Reset();
}

TEST(Event, MovedSubscriptionKeepsListening) {
  Event<int> e;
  int sum = 0;
  Event<int>::Subscription kept;
  {
    auto s = e.Listen([&](int v) { sum += v; });
    kept = std::move(s);
  }
  // s is destroyed by now, so sum reaches 4 only if the move left it nothing to unsubscribe.
  e.Raise(4);
  EXPECT_EQ(sum, 4);
}

}  // namespace
