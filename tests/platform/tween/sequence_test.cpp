/*
 * Plays sequences of tweens, intervals and callbacks through the manager in hand-picked time
 * steps, then checks the driven floats and the order of logged events. Children are created as
 * ordinary tweens and handed to a sequence, which from then on decides when they run and when they
 * are released. The tests build the whole timeline before the first Step, because additions made
 * after the sequence has started are refused. Later tests cover loops, early ends, nesting and
 * refused additions.
 */
#include "tween_test_support.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class SequenceTest : public TweenTest {
 protected:
  void Mark(SequenceHandle& s, const std::string& name) {
    // The callback runs long after this call returns, so it holds a pointer to the fixture's list
    // and its own copy of the name.
    auto* ev = &events;
    s.AppendCallback([ev, name] { ev->push_back(name); });
  }
  float a = 0, b = 0;
};

TEST_F(SequenceTest, AppendIntervalAndCallbackPlayInTimelineOrder) {
  SequenceHandle s = tweens.CreateSequence();
  s.Append(Logged(ToValue(10, 1, &a), "a")).AppendInterval(0.5f);
  Mark(s, "cb");
  s.Append(Logged(ToValue(4, 0.5f, &b), "b"));
  Logged(s, "seq");
  EXPECT_FLOAT_EQ(s.Duration(), 2);

  struct Frame {
    float a, b;
    std::size_t eventCount;
  };
  // Timeline: a runs 0 to 1, the gap 1 to 1.5, cb fires at 1.5 and b runs 1.5 to 2. The fourth
  // step lands on 1.5, so cb and "b start" arrive together (3 to 5 events); the last adds two
  // completions and three kills.
  const std::vector<Frame> frames = {{5, 0, 2}, {10, 0, 3}, {10, 0, 3}, {10, 0, 5}, {10, 4, 10}};
  const float dts[] = {0.5f, 0.5f, 0.25f, 0.25f, 0.5f};
  for (std::size_t i = 0; i < frames.size(); ++i) {
    Step(dts[i]);
    EXPECT_FLOAT_EQ(a, frames[i].a) << "frame " << i + 1;
    EXPECT_FLOAT_EQ(b, frames[i].b) << "frame " << i + 1;
    EXPECT_EQ(events.size(), frames[i].eventCount) << "frame " << i + 1;
  }
  EXPECT_THAT(events, ElementsAre("seq start", "a start", "a complete", "cb", "b start", "b complete",
                                  "seq complete", "a kill", "b kill", "seq kill"));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ChildrenAreDrivenByTheSequenceNotTheManager) {
  SequenceHandle s = tweens.CreateSequence();
  TweenHandle child = ToValue(10, 1, &a);
  s.Append(child);
  // The count covers the sequence alone: the appended child no longer counts as a tween of the
  // manager.
  EXPECT_EQ(tweens.ActiveCount(), 1);
  s.Pause();
  Step(0.5f);
  EXPECT_EQ(a, 0);
  child.Play();  // the child's own pause state does not apply inside a sequence
  Step(0.5f);
  EXPECT_EQ(a, 0);
  s.Play();
  Step(0.5f);
  EXPECT_FLOAT_EQ(a, 5);
}

TEST_F(SequenceTest, JoinPlaysWithTheLastAppendedAndInsertPlacesAtATime) {
  SequenceHandle s = tweens.CreateSequence();
  float c = 0;
  s.Append(ToValue(10, 1, &a)).Join(ToValue(10, 0.5f, &b)).Insert(0.5f, ToValue(10, 1, &c));
  // Join puts b at the start of a, and Insert puts c at 0.5, so the end is 0.5 + 1 = 1.5.
  EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(a, 5);
  EXPECT_FLOAT_EQ(b, 10);
  EXPECT_FLOAT_EQ(c, 0);
  Step(0.5f);
  EXPECT_FLOAT_EQ(c, 5);
}

TEST_F(SequenceTest, OneLongFrameRunsEndsInTimeOrderNotInsertionOrder) {
  SequenceHandle s = tweens.CreateSequence();
  s.Insert(0, Logged(ToValue(1, 2, &a), "long")).Insert(0, Logged(ToValue(1, 1, &b), "short"));
  Logged(s, "seq");
  // One step passes both ends. Completions are sorted by time, 1 before 2, while the kills follow
  // insertion order after the sequence has completed.
  Step(5);
  EXPECT_THAT(events, ElementsAre("seq start", "long start", "short start", "short complete", "long complete",
                                  "seq complete", "long kill", "short kill", "seq kill"));
}

TEST_F(SequenceTest, AChildReadsItsStartValueWhenItsSlotBegins) {
  SequenceHandle s = tweens.CreateSequence();
  s.Append(ToValue(10, 1, &a)).Append(ToValue(0, 1, &a));
  Step(1.5f);
  EXPECT_FLOAT_EQ(a, 5);  // halfway back from the 10 the first child left
}

TEST_F(SequenceTest, AChildsDelayShiftsItsSlot) {
  SequenceHandle s = tweens.CreateSequence();
  s.Append(ToValue(10, 1, &a).SetDelay(0.5f));
  // The delay is part of the slot: 0.5 of waiting plus 1 of play.
  EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
  Step(0.5f);
  EXPECT_EQ(a, 0);
  Step(0.5f);
  EXPECT_FLOAT_EQ(a, 5);
}

TEST_F(SequenceTest, RestartLoopsReplayChildrenAndCallbacksEachPass) {
  SequenceHandle s = tweens.CreateSequence();
  s.Append(ToValue(10, 1, &a));
  Mark(s, "pass");
  s.SetLoops(3).SetDelay(0.5f);
  int completes = 0;
  s.OnComplete([&] { ++completes; });
  Step(0.5f);  // the delay
  // Lands exactly on the end of the first pass: the callback fires, and a is already back at the
  // start of the second pass instead of resting at 10.
  Step(1);
  EXPECT_EQ(a, 0);  // second pass starts again from the captured start
  EXPECT_THAT(events, ElementsAre("pass"));
  Step(0.5f);
  EXPECT_FLOAT_EQ(a, 5);
  // Finishes the remaining half of pass two and all of pass three, so two more callbacks fire in
  // one frame.
  Step(1.5f);
  EXPECT_THAT(events, ElementsAre("pass", "pass", "pass"));
  EXPECT_EQ(a, 10);
  EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwardsSilently) {
  SequenceHandle s = tweens.CreateSequence();
  s.Append(ToValue(10, 1, &a));
  Mark(s, "end");
  s.Append(ToValue(4, 1, &b));
  s.SetLoops(2, LoopType::Yoyo);
  Step(2);
  EXPECT_EQ(b, 4);
  // The timeline is 2 long, so time 2.5 maps back to position 1.5, halfway through b. One second
  // later it is position 0.5, halfway through a, with b back at its start.
  Step(0.5f);
  EXPECT_FLOAT_EQ(b, 2);
  EXPECT_EQ(a, 10);
  Step(1);
  EXPECT_FLOAT_EQ(a, 5);
  EXPECT_EQ(b, 0);
  Step(0.5f);
  EXPECT_EQ(a, 0);
  EXPECT_THAT(events, ElementsAre("end"));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, KillStopsChildrenWithoutCompletingThem) {
  SequenceHandle s = tweens.CreateSequence();
  TweenHandle first = Logged(ToValue(10, 1, &a), "a");
  s.Append(first);
  Mark(s, "cb");
  Step(0.5f);
  s.Kill();
  EXPECT_FALSE(first.IsActive());
  Step(1);
  EXPECT_FLOAT_EQ(a, 5);
  EXPECT_THAT(events, ElementsAre("a start", "a kill"));
}

TEST_F(SequenceTest, CompleteRunsEverythingLeftInOrder) {
  SequenceHandle s = tweens.CreateSequence();
  s.Append(Logged(ToValue(10, 1, &a), "a"));
  Mark(s, "cb");
  s.Append(Logged(ToValue(4, 1, &b), "b"));
  // Nothing has been stepped yet, so the children must also be started here, each in its turn,
  // before they can complete.
  s.Complete();
  EXPECT_EQ(a, 10);
  EXPECT_EQ(b, 4);
  EXPECT_THAT(events, ElementsAre("a start", "a complete", "cb", "b start", "b complete", "a kill", "b kill"));
}

TEST_F(SequenceTest, ACallbackOnlySequenceRunsOnTheFirstUpdate) {
  SequenceHandle s = tweens.CreateSequence();
  Mark(s, "one");
  Mark(s, "two");
  Step(0);
  EXPECT_THAT(events, ElementsAre("one", "two"));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, SequencesNest) {
  SequenceHandle inner = tweens.CreateSequence();
  inner.Append(ToValue(10, 1, &a)).Append(ToValue(0, 1, &a));
  SequenceHandle outer = tweens.CreateSequence();
  outer.AppendInterval(1).Append(inner).Append(ToValue(10, 1, &b));
  // The gap of 1, the inner sequence of 2 and the last tween of 1. At 2.5 the inner one is at 1.5,
  // so a is on its way back at 5.
  EXPECT_FLOAT_EQ(outer.Duration(), 4);
  EXPECT_EQ(tweens.ActiveCount(), 1);
  Step(1.5f);
  EXPECT_FLOAT_EQ(a, 5);
  Step(1);
  EXPECT_FLOAT_EQ(a, 5);
  Step(1);
  EXPECT_EQ(a, 0);
  EXPECT_FLOAT_EQ(b, 5);
  // Children live as long as their sequence, which may replay them.
  EXPECT_TRUE(inner.IsActive());
  Step(0.5f);
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, InvalidAdditionsAreRefusedWithAWarning) {
  TweenHandle running = ToValue(10, 1, &a);
  Step(0.1f);
  SequenceHandle s = tweens.CreateSequence();
  s.Append(running);  // already playing on its own
  s.Append(TweenHandle{});
  SequenceHandle self = s;
  s.Append(self);
  // One warning each for the running tween, the empty handle and the sequence appended to itself.
  EXPECT_EQ(WarningCount(), 3);
  EXPECT_TRUE(running.IsActive());
  EXPECT_FLOAT_EQ(s.Duration(), 0);

  SequenceHandle started = tweens.CreateSequence();
  started.Append(ToValue(1, 1, &b));
  Step(0.1f);
  // Both additions come after the first update and are refused, which takes the warnings from 3 to
  // 5 and leaves the duration at 1.
  started.Append(ToValue(1, 1, &b)).AppendInterval(1);
  EXPECT_FLOAT_EQ(started.Duration(), 1);
  EXPECT_EQ(WarningCount(), 5);
}

TEST_F(SequenceTest, ASequenceCannotBeNestedInsideItsOwnChild) {
  SequenceHandle outer = tweens.CreateSequence();
  SequenceHandle inner = tweens.CreateSequence();
  outer.Append(inner);
  inner.Append(outer);
  EXPECT_EQ(WarningCount(), 1);
  Step(1);  // must not recurse forever
}

TEST_F(SequenceTest, EndlessChildrenPlayOnceInsideASequence) {
  SequenceHandle s = tweens.CreateSequence();
  // An endless child would give the timeline no end, so it is cut to a single pass and a warning
  // is logged.
  s.Append(ToValue(10, 1, &a).SetLoops(-1));
  EXPECT_EQ(WarningCount(), 1);
  EXPECT_FLOAT_EQ(s.Duration(), 1);
  Step(1);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, KillTargetReachesIntoSequences) {
  int cat = 0;
  SequenceHandle s = tweens.CreateSequence();
  TweenHandle aimed = ToValue(10, 1, &a).SetTarget(&cat);
  s.Append(aimed).Append(ToValue(10, 1, &b));
  Step(0.5f);
  tweens.KillTarget(&cat);
  EXPECT_FALSE(aimed.IsActive());
  EXPECT_TRUE(s.IsActive());
  // The dead child's slot keeps its length: at 1.5 b is halfway through, just as if a had played
  // on.
  Step(1);
  EXPECT_FLOAT_EQ(a, 5);  // no longer touched
  EXPECT_FLOAT_EQ(b, 5);
  s.SetTarget(&cat);
  tweens.KillTarget(&cat);
  EXPECT_FALSE(s.IsActive());
}

}  // namespace
}  // namespace engine::test
