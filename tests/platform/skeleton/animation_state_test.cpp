/*
 * Plays animations made of bare durations and event times through AnimationState and checks which
 * notices come, in what order and in which update. Most tests set or queue animations, call Update
 * with chosen steps and compare the result with what a recorder wrote down. Start and end notices
 * are delivered during Update, not inside the call that causes them, so handlers may be attached
 * to an entry after SetAnimation returns. Time left over when an entry ends goes to the queued
 * entry behind it, and many expected values follow from that remainder.
 */
#include "platform/skeleton/animation_state.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "skeleton_test_util.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::AnimTiming;
using testing::LogCapture;
using testing::MakeTimingData;

// Writes every notice of the state as "<step>:<kind> <animation>[ <event>]".
struct Recorder {
  // The step number is part of each line, so a test can tell not just the order of notices but
  // also which update sent them.
  std::vector<std::string> lines;
  int step = 0;

  // Sets the four callbacks of the state, replacing earlier ones. They keep a pointer to the
  // recorder, so it must not move while the state is being updated.
  void Attach(AnimationState& state) {
    state.onStart = [this](TrackEntry& e) { Add("start " + e.Name()); };
    state.onComplete = [this](TrackEntry& e) { Add("complete " + e.Name()); };
    state.onEnd = [this](TrackEntry& e) { Add("end " + e.Name()); };
    state.onEvent = [this](TrackEntry& e, const EventData& ev) { Add("event " + e.Name() + " " + ev.name); };
  }
  void Add(const std::string& s) { lines.push_back(std::to_string(step) + ":" + s); }
  void Run(AnimationState& state, const std::vector<float>& steps) {
    for (float dt : steps) {
      // Raised before the update, so notices of the first step read "1:". The number carries on
      // over several calls to Run.
      ++step;
      state.Update(dt);
    }
  }
};

struct TimingCase {
  const char* label;
  bool loop;
  std::vector<float> steps;
  std::vector<std::string> expected;
};
// GoogleTest finds this by its argument type and prints the label for a failed case, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.label; }

class TimingTest : public ::testing::TestWithParam<TimingCase> {};

// One animation of 1 s with events at its start, middle and end.
TEST_P(TimingTest, CompletionAndEventsFireOnceAtTheirTime) {
  const TimingCase& c = GetParam();
  // Each entry is a name, a length in seconds and its event times. Events are named after their
  // time, so the one at 0.5 appears as e0.5.
  AnimationState state(MakeTimingData({{"a", 1.0f, {0.0f, 0.5f, 1.0f}}}));
  Recorder rec;
  rec.Attach(state);
  state.SetAnimation(0, "a", c.loop);
  rec.Run(state, c.steps);
  EXPECT_THAT(rec.lines, ElementsAreArray(c.expected)) << c.label;
}

// An event at the very end comes before the completion. A step that ends exactly on the boundary
// completes the loop but does not open the next: its e0 waits for the following step. For the
// wrapping loop, 0.6 + 0.6 = 1.2 passes the end, so step 2 sends e1, the completion and e0 of the
// next loop, and step 3 goes from 0.2 to 0.8 and passes 0.5. A zero step sends the start but not
// e0.
INSTANTIATE_TEST_SUITE_P(
    Steps, TimingTest,
    ::testing::Values(
        TimingCase{"once, half steps", false, {0.5f, 0.5f, 0.5f},
                   {"1:start a", "1:event a e0", "1:event a e0.5", "2:event a e1", "2:complete a"}},
        TimingCase{"once, one step overshooting the end", false, {1.7f},
                   {"1:start a", "1:event a e0", "1:event a e0.5", "1:event a e1", "1:complete a"}},
        TimingCase{"once, a zero step first", false, {0.0f, 0.25f, 0.75f, 3.0f},
                   {"1:start a", "2:event a e0", "3:event a e0.5", "3:event a e1", "3:complete a"}},
        TimingCase{"once, stopping just short of the end", false, {0.999f, 0.002f},
                   {"1:start a", "1:event a e0", "1:event a e0.5", "2:event a e1", "2:complete a"}},
        TimingCase{"loop, wrap carries the remainder", true, {0.6f, 0.6f, 0.6f},
                   {"1:start a", "1:event a e0", "1:event a e0.5", "2:event a e1", "2:complete a", "2:event a e0",
                    "3:event a e0.5"}},
        TimingCase{"loop, steps ending exactly on the boundary", true, {1.0f, 0.5f, 0.5f},
                   {"1:start a", "1:event a e0", "1:event a e0.5", "1:event a e1", "1:complete a", "2:event a e0",
                    "2:event a e0.5", "3:event a e1", "3:complete a"}},
        TimingCase{"loop, one step across two boundaries", true, {2.5f},
                   {"1:start a", "1:event a e0", "1:event a e0.5", "1:event a e1", "1:complete a", "1:event a e0",
                    "1:event a e0.5", "1:event a e1", "1:complete a", "1:event a e0", "1:event a e0.5"}}));

TEST(AnimationStateTest, OnceAnimationHoldsItsLastFrameAfterCompleting) {
  AnimationState state(MakeTimingData({{"a", 1.0f, {}}}));
  auto entry = state.SetAnimation(0, "a", false);
  state.Update(1.5f);
  EXPECT_TRUE(entry->IsComplete());
  // The update ran to 1.5 s, but the time used for the pose stops at the length of the animation.
  // The entry also stays current after completing, so the track does not become empty by itself.
  EXPECT_FLOAT_EQ(entry->AnimationTime(), 1.0f);
  EXPECT_EQ(state.GetCurrent(0), entry);
}

TEST(AnimationStateTest, LoopTimeWrapsWithTheRemainder) {
  AnimationState state(MakeTimingData({{"a", 0.4f, {}}}));
  auto entry = state.SetAnimation(0, "a", true);
  state.Update(0.3f);
  state.Update(0.3f);
  // 0.3 + 0.3 = 0.6, less one loop of 0.4, leaves 0.2. Restarting at zero instead would lose time
  // on each loop.
  EXPECT_NEAR(entry->AnimationTime(), 0.2f, 1e-5);
}

TEST(AnimationStateTest, EntryCallbacksRunBeforeStateCallbacks) {
  AnimationState state(MakeTimingData({{"a", 1.0f, {0.5f}}}));
  std::vector<std::string> order;
  state.onEvent = [&](TrackEntry&, const EventData&) { order.push_back("state event"); };
  state.onComplete = [&](TrackEntry&) { order.push_back("state complete"); };
  auto entry = state.SetAnimation(0, "a", false);
  // Attached after SetAnimation and still in time, because the start is sent by the first Update.
  entry->onStart = [&](TrackEntry&) { order.push_back("entry start"); };
  entry->onEvent = [&](TrackEntry&, const EventData& e) { order.push_back("entry event " + e.name); };
  entry->onComplete = [&](TrackEntry&) { order.push_back("entry complete"); };
  state.Update(2);
  EXPECT_THAT(order, ElementsAre("entry start", "entry event e0.5", "state event", "entry complete", "state complete"));
}

TEST(AnimationStateTest, EventPayloadReachesTheCallback) {
  // Works on its own copy of the generated data, so that an event with a full payload can be added
  // before the state is built.
  auto data = std::make_shared<SkeletonData>(*MakeTimingData({{"eat", 1.0f, {}}}));
  // The values are time, name, whole number, fraction and text, and each differs from its default
  // so that a field left out on the way would show.
  data->animations[0].events.push_back({0.5f, "fire", 3, 0.25f, "hot"});
  AnimationState state(data);
  EventData got;
  // Copies the event, because the reference is given for the length of the callback and the checks
  // run after Update.
  state.onEvent = [&](TrackEntry&, const EventData& e) { got = e; };
  state.SetAnimation(0, "eat", false);
  state.Update(0.6f);
  EXPECT_EQ(got.name, "fire");
  EXPECT_EQ(got.intValue, 3);
  EXPECT_FLOAT_EQ(got.floatValue, 0.25f);
  EXPECT_EQ(got.stringValue, "hot");
}

// A situation in which "b" is queued behind "a": how far "a" has played, the delay asked for, and
// what one further update must bring.
struct QueueCase {
  const char* label;
  bool firstLoops;
  float delay;
  float queueAfter;  // seconds played before AddAnimation is called
  float step;        // then one update of this length
  std::vector<std::string> expected;
  float nextTime;  // the queued entry's track time after that update
};
void PrintTo(const QueueCase& c, std::ostream* os) { *os << c.label; }

class QueueTest : public ::testing::TestWithParam<QueueCase> {};

// "a" lasts 1 s; "b" is queued behind it.
TEST_P(QueueTest, QueuedAnimationStartsAtTheRightMomentWithTheLeftoverTime) {
  const QueueCase& c = GetParam();
  AnimationState state(MakeTimingData({{"a", 1.0f, {}}, {"b", 5.0f, {}}}));
  Recorder rec;
  rec.Attach(state);
  state.SetAnimation(0, "a", c.firstLoops);
  rec.Run(state, {c.queueAfter});
  // Forgets the first step, including the start of "a". The lines that follow therefore all begin
  // with 2.
  rec.lines.clear();
  auto b = state.AddAnimation(0, "b", false, c.delay);
  rec.Run(state, {c.step});
  EXPECT_THAT(rec.lines, ElementsAreArray(c.expected)) << c.label;
  EXPECT_NEAR(b->trackTime, c.nextTime, 1e-5) << c.label;
}

// With a delay of zero or less, "b" starts at the end of the play in progress: a once-animation at
// 0.5 + 0.7 = 1.2 leaves 0.2, and a loop at 1.2 + 1.0 = 2.2 leaves 0.2 past its second end, while
// at 1.7 it has not got there. If "a" had already ended, "b" gets the whole step of 0.3. A
// positive delay counts from the start of "a" and cuts it off: 0.1 + 0.5 - 0.25 = 0.35, with an
// end but no completion.
INSTANTIATE_TEST_SUITE_P(
    Delays, QueueTest,
    ::testing::Values(
        QueueCase{"after a once-animation", false, 0, 0.5f, 0.7f, {"2:complete a", "2:end a", "2:start b"}, 0.2f},
        QueueCase{"after a once-animation that already ended", false, 0, 1.5f, 0.3f, {"2:end a", "2:start b"}, 0.3f},
        QueueCase{"at the end of the loop in progress", true, 0, 1.2f, 1.0f, {"2:complete a", "2:end a", "2:start b"},
                  0.2f},
        QueueCase{"loop not yet at its end", true, 0, 1.2f, 0.5f, {}, 0.0f},
        QueueCase{"positive delay counts from the start of the entry before", false, 0.25f, 0.1f, 0.5f,
                  {"2:end a", "2:start b"}, 0.35f},
        QueueCase{"negative delay means at the end too", false, -0.3f, 0.5f, 0.6f,
                  {"2:complete a", "2:end a", "2:start b"}, 0.1f}));

TEST(AnimationStateTest, SeveralQueuedEntriesPassInOneLongStep) {
  AnimationState state(MakeTimingData({{"a", 0.2f, {0.1f}}, {"b", 0.2f, {0.1f}}, {"c", 1.0f, {0.1f}}}));
  Recorder rec;
  rec.Attach(state);
  state.SetAnimation(0, "a", false);
  state.AddAnimation(0, "b", false, 0);
  auto c = state.AddAnimation(0, "c", true, 0);
  // The step is shared out: 0.2 s to "a", 0.2 s to "b" and the remaining 0.15 s to "c", enough to
  // pass its event at 0.1. Each entry sends all of its notices before the next one starts.
  rec.Run(state, {0.55f});
  EXPECT_THAT(rec.lines,
              ElementsAre("1:start a", "1:event a e0.1", "1:complete a", "1:end a", "1:start b", "1:event b e0.1",
                          "1:complete b", "1:end b", "1:start c", "1:event c e0.1"));
  EXPECT_NEAR(c->trackTime, 0.15f, 1e-5);
  EXPECT_EQ(state.GetCurrent(0), c);
}

TEST(AnimationStateTest, QueuedLoopStartsOnlyAfterTheLoopBeforeItFinishes) {
  AnimationState state(MakeTimingData({{"a", 1.0f, {}}, {"b", 1.0f, {}}, {"c", 1.0f, {}}}));
  state.SetAnimation(0, "a", false);
  auto b = state.AddAnimation(0, "b", true, 0);
  auto c = state.AddAnimation(0, "c", false, 0);
  // "a" ends at 1.0, so "b" has played 0.5 s. The next 0.7 s bring it to 1.2, past the end of its
  // first loop, and "c" takes over with 0.2. A loop with something queued behind it thus plays to
  // its end once and then gives way.
  state.Update(1.5f);
  EXPECT_EQ(state.GetCurrent(0), b);
  state.Update(0.7f);
  EXPECT_EQ(state.GetCurrent(0), c);
  EXPECT_NEAR(c->trackTime, 0.2f, 1e-5);
}

TEST(AnimationStateTest, AddAnimationOnAnEmptyTrackPlaysAtOnce) {
  AnimationState state(MakeTimingData({{"a", 1.0f, {}}}));
  // There is no earlier entry to count the delay of 0.5 from, so it does not hold the animation
  // back: the entry is current before any update.
  auto a = state.AddAnimation(2, "a", false, 0.5f);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(state.GetCurrent(2), a);
}

TEST(AnimationStateTest, SettingAnAnimationFromCompleteIsSafeAndStartsIt) {
  AnimationState state(MakeTimingData({{"giggle", 0.5f, {}}, {"idle", 1.0f, {}}}));
  Recorder rec;
  rec.Attach(state);
  auto giggle = state.SetAnimation(0, "giggle", false);
  std::shared_ptr<TrackEntry> idle;
  // Replaces the entry from inside its own notice. The state must therefore keep that entry alive
  // until the callback has returned and the state's own onComplete has been told as well.
  giggle->onComplete = [&](TrackEntry&) { idle = state.SetAnimation(0, "idle", true); };
  rec.Run(state, {0.6f, 0.3f});
  EXPECT_THAT(rec.lines, ElementsAre("1:start giggle", "1:complete giggle", "1:end giggle", "1:start idle"));
  EXPECT_EQ(state.GetCurrent(0), idle);
  // The first step ran 0.1 s past the end of "giggle", but that rest is not passed on: "idle" has
  // exactly the 0.3 s of the second step. This differs from an entry queued beforehand, which does
  // receive the rest.
  EXPECT_NEAR(idle->trackTime, 0.3f, 1e-5);
}

TEST(AnimationStateTest, ReplacingFromCompleteDropsTheOldEntrysLaterNotices) {
  // One step crosses two loops of "a"; the first completion replaces it, so "a" must not
  // complete again or fire events it never reached after that moment.
  AnimationState state(MakeTimingData({{"a", 0.1f, {0.05f}}, {"b", 1.0f, {}}}));
  Recorder rec;
  rec.Attach(state);
  auto a = state.SetAnimation(0, "a", true);
  int completions = 0;
  a->onComplete = [&](TrackEntry&) {
    ++completions;
    state.SetAnimation(0, "b", false);
  };
  rec.Run(state, {0.25f});
  EXPECT_EQ(completions, 1);
  // The recorder still hears the completion during which "a" was replaced, because that notice was
  // already under way. What is dropped is the event at 0.15 and the second completion at 0.2.
  EXPECT_THAT(rec.lines, ElementsAre("1:start a", "1:event a e0.05", "1:complete a", "1:end a", "1:start b"));
}

TEST(AnimationStateTest, CallbacksMayClearTracksAndQueueFromInsideAnyNotice) {
  AnimationState state(MakeTimingData({{"a", 0.5f, {0.25f}}, {"b", 0.5f, {}}}));
  state.SetAnimation(0, "a", false);
  state.SetAnimation(1, "a", true);
  state.onEvent = [&](TrackEntry& e, const EventData&) {
    // Clears both tracks while the update is still walking over them, so the state must not hold
    // on to a reference into its tracks across a callback.
    if (e.track == 0) state.ClearTracks();
  };
  state.onEnd = [&](TrackEntry& e) {
    // The test for "a" matters: without it the end of "b" would queue another "b", and so on.
    if (e.Name() == "a") state.AddAnimation(e.track, "b", false, 0);
  };
  state.Update(1.0f);
  state.Update(1.0f);
  ASSERT_NE(state.GetCurrent(0), nullptr);
  EXPECT_EQ(state.GetCurrent(0)->Name(), "b");
  ASSERT_NE(state.GetCurrent(1), nullptr);
  EXPECT_EQ(state.GetCurrent(1)->Name(), "b");
}

TEST(AnimationStateTest, EndFiresForReplacedClearedAndDroppedEntries) {
  AnimationState state(MakeTimingData({{"a", 1.0f, {}}, {"b", 1.0f, {}}, {"c", 1.0f, {}}}));
  Recorder rec;
  rec.Attach(state);
  state.SetAnimation(0, "a", false);
  rec.Run(state, {0.1f});
  state.AddAnimation(0, "b", false, 0);
  // At this point nothing is reported yet. The ends of "a" and "b" are sent by the next update,
  // which is why their lines carry step 2.
  state.SetAnimation(0, "c", false);  // replaces "a" and drops the queued "b"
  rec.Run(state, {0.1f});
  state.ClearTrack(0);
  rec.Run(state, {0.1f});
  // "b" ends without having started. Code that frees something in onEnd must therefore not assume
  // that onStart ran before.
  EXPECT_THAT(rec.lines, ElementsAre("1:start a", "2:end a", "2:end b", "2:start c", "3:end c"));
  EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST(AnimationStateTest, AnEntryReplacedBeforeItsFirstUpdateOnlyEnds) {
  AnimationState state(MakeTimingData({{"a", 1.0f, {0.0f}}, {"b", 1.0f, {}}}));
  Recorder rec;
  rec.Attach(state);
  state.SetAnimation(0, "a", false);
  state.SetAnimation(0, "b", false);
  rec.Run(state, {0.1f});
  // The first entry had an event at time 0, yet neither that nor its start is sent, since it was
  // not current in any update.
  EXPECT_THAT(rec.lines, ElementsAre("1:end a", "1:start b"));
}

TEST(AnimationStateTest, TimeScalesMultiply) {
  AnimationState state(MakeTimingData({{"a", 10.0f, {}}}));
  state.timeScale = 2;
  auto a = state.SetAnimation(0, "a", false);
  a->timeScale = 0.25f;
  state.Update(1.0f);
  // One second times 2 for the state times 0.25 for the entry gives 0.5. A state scale of 0 below
  // then freezes the track without ending anything.
  EXPECT_NEAR(a->trackTime, 0.5, 1e-6);
  state.timeScale = 0;
  state.Update(1.0f);
  EXPECT_NEAR(a->trackTime, 0.5, 1e-6);
}

TEST(AnimationStateTest, LeftoverTimeOfAScaledEntryIsRealTime) {
  // "a" runs at double speed: of a 1 s step, 0.25 s reach its end and 0.75 s go to "b".
  AnimationState state(MakeTimingData({{"a", 0.5f, {}}, {"b", 5.0f, {}}}));
  // The scale is set on the entry alone, so "b" plays at normal speed. Counting the leftover in
  // the animation's own time would hand 1.5 s to "b" instead of 0.75.
  state.SetAnimation(0, "a", false)->timeScale = 2;
  auto b = state.AddAnimation(0, "b", false, 0);
  state.Update(1.0f);
  EXPECT_NEAR(b->trackTime, 0.75, 1e-5);
}

// Wrapping by a length of zero would find a new loop end without limit, so a looping pose must
// complete once and then rest. Its event and completion come even on the zero step, where an
// animation with a length sends just its start.
TEST(AnimationStateTest, ZeroLengthAnimationCompletesOnce) {
  AnimationState state(MakeTimingData({{"pose", 0.0f, {0.0f}}}));
  Recorder rec;
  rec.Attach(state);
  state.SetAnimation(0, "pose", true);
  rec.Run(state, {0.0f, 0.1f, 0.1f});
  EXPECT_THAT(rec.lines, ElementsAre("1:start pose", "1:event pose e0", "1:complete pose"));
}

TEST(AnimationStateTest, UnknownAnimationOrTrackWarnsAndChangesNothing) {
  LogCapture logs;
  AnimationState state(MakeTimingData({{"a", 1.0f, {}}}));
  auto a = state.SetAnimation(0, "a", true);
  EXPECT_EQ(state.SetAnimation(0, "missing", false), nullptr);
  EXPECT_EQ(state.AddAnimation(0, "missing", false, 0), nullptr);
  EXPECT_EQ(state.SetAnimation(-1, "a", false), nullptr);
  // kMaxTracks itself is the first number out of range; the highest usable track is one less.
  EXPECT_EQ(state.SetAnimation(AnimationState::kMaxTracks, "a", false), nullptr);
  // Neither a missing name nor a bad track disturbs what is playing. Setters report failure by a
  // null entry, so their result must be tested when the name or track comes from data.
  EXPECT_EQ(state.GetCurrent(0), a);
  EXPECT_TRUE(logs.HasWarning("no animation 'missing'"));
  EXPECT_TRUE(logs.HasWarning("bad track -1"));
  // Clearing or reading a negative track is allowed and has no effect, so callers need no range
  // check of their own.
  state.ClearTrack(-3);
  EXPECT_EQ(state.GetCurrent(-3), nullptr);
}

TEST(AnimationStateTest, NegativeOrNanStepCountsAsNoTime) {
  AnimationState state(MakeTimingData({{"a", 1.0f, {}}}));
  auto a = state.SetAnimation(0, "a", false);
  state.Update(0.5f);
  state.Update(-3.0f);
  // NaN is not less than zero, so a test for negative steps alone lets it through. Once added to
  // the track time it would stay there, and no later step could repair it.
  state.Update(std::nanf(""));
  EXPECT_NEAR(a->trackTime, 0.5, 1e-6);
}

// Callbacks often capture shared objects, which stay alive as long as the entry keeps the
// callback. The returned entry is not stored here, and after token is reset the lambda holds the
// last reference, so watch shows exactly when the state lets go.
TEST(AnimationStateTest, EndReleasesWhatTheCallbacksCaptured) {
  AnimationState state(MakeTimingData({{"a", 1.0f, {}}}));
  auto token = std::make_shared<int>(1);
  std::weak_ptr<int> watch = token;
  state.SetAnimation(0, "a", false)->onComplete = [token](TrackEntry&) {};
  token.reset();
  EXPECT_FALSE(watch.expired());
  state.ClearTracks();
  // Clearing alone is not relied on: the zero step delivers the pending end, and after it the
  // captured object must be gone.
  state.Update(0);
  EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace engine
