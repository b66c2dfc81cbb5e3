#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loading_fixture.h"

namespace {

// When each list ran and what the scene and the bar were then, gathered by callbacks that
// register themselves again for the next run.
struct Timeline {
  std::vector<double> dataRuns;
  std::vector<float> dataFill;
  std::vector<std::pair<std::string, double>> sceneChanges;
  double endLoading = -1;
  std::shared_ptr<std::function<void()>> rearm = std::make_shared<std::function<void()>>();
};

void WatchLoad(LoadingFixture& f, LoadingManager& m, Timeline& t) {
  engine::Ref<LoadingManager> ref(m);
  *t.rearm = [&f, &t, ref] {
    t.dataRuns.push_back(f.Now());
    if (auto* lm = ref.Get()) {
      t.dataFill.push_back(lm->sliderFill->fillAmount);
      lm->AddCallBackLoadData([&t] { (*t.rearm)(); });
    }
  };
  m.AddCallBackLoadData([&t] { (*t.rearm)(); });
  m.AddCallBackEndLoading([&f, &t] { t.endLoading = f.Now(); });
  f.watches.push_back([&f, &t] {
    const std::string& now = f.eng.world().ActiveSceneName();
    if (t.sceneChanges.empty() || t.sceneChanges.back().first != now) t.sceneChanges.push_back({now, f.Now()});
  });
}

constexpr double kFrame = 1.0 / 60;

// Runs one whole load started by `start` on a fresh screen; the timeline holds its times.
struct TimedLoad {
  TimedLoad(std::uint64_t seed, const std::function<void(LoadingManager&)>& begin) : f(seed), m(f.Make()) {
    f.Frame();
    WatchLoad(f, m, t);
    start = f.Now();
    begin(m);
    finished = f.RunUntil([&] { return t.endLoading >= 0; });
  }
  double Total() const { return t.endLoading - start; }
  LoadingFixture f;
  LoadingManager& m;
  Timeline t;
  double start = 0;
  bool finished = false;
};

}  // namespace

TEST(Loading, ASingleLoadTakesTwoPointTwoSecondsWhateverTheRandomTargets) {
  for (std::uint64_t seed : {1u, 2u, 3u, 99u, 12345u}) {
    TimedLoad load(seed, [](LoadingManager& m) { m.LoadScene("First", 1); });
    ASSERT_TRUE(load.finished) << "seed " << seed;
    const Timeline& t = load.t;
    EXPECT_NEAR(load.Total(), 2.2, 2 * kFrame) << "seed " << seed;
    EXPECT_FALSE(load.m.IsShown());
    ASSERT_GE(t.sceneChanges.size(), 1u);
    EXPECT_EQ(t.sceneChanges.back().first, "First");
    // The new scene's data runs at the data step (bar between 0.7 and 0.9) and again at the end.
    ASSERT_GE(t.dataFill.size(), 2u);
    EXPECT_GE(t.dataFill[0], 0.7f - 1e-4f);
    EXPECT_LE(t.dataFill[0], 0.9f + 1e-4f);
    EXPECT_FLOAT_EQ(t.dataFill[1], 1.0f);
  }
}

TEST(Loading, TheBootsDoubleLoadAtScaleThreeEndsBetweenSevenPointSixAndSevenPointEightFive) {
  for (std::uint64_t seed : {1u, 7u, 42u, 2024u, 31337u}) {
    TimedLoad load(seed, [](LoadingManager& m) {
      m.LoadScene("First", "Second", 3);
    });
    ASSERT_TRUE(load.finished) << "seed " << seed;
    const Timeline& t = load.t;
    double total = load.Total();
    EXPECT_GE(total, 7.6 - kFrame) << "seed " << seed;
    EXPECT_LE(total, 7.85 + 2 * kFrame) << "seed " << seed;
    // First, then Second; the data list ran at both data steps, both end-fill steps and once
    // more as the loading ended.
    ASSERT_EQ(t.sceneChanges.size(), 3u);
    EXPECT_EQ(t.sceneChanges[1].first, "First");
    EXPECT_EQ(t.sceneChanges[2].first, "Second");
    ASSERT_EQ(t.dataRuns.size(), 5u);
    // The second scene-fill step is timed by its target d alone: 0.2 + d x 4.5 s, 2.9 to 3.35 s,
    // although the bar moves from c (0.45..0.5) to d (0.6..0.7), by less than 0.25.
    double secondSceneFill = t.sceneChanges[2].second - t.dataRuns[1];
    EXPECT_GE(secondSceneFill, 2.9 - kFrame) << "seed " << seed;
    EXPECT_LE(secondSceneFill, 3.35 + kFrame) << "seed " << seed;
    float c = t.dataFill[1];
    EXPECT_GE(c, 0.45f - 1e-4f);
    EXPECT_LE(c, 0.5f + 1e-4f);
    EXPECT_NEAR(total, 1.1 + 4.5 * (1 + c), 2 * kFrame) << "seed " << seed;
  }
}

TEST(Loading, LoadDataRunsLastRegisteredFirstAndEndLoadingInOrder) {
  LoadingFixture f;
  LoadingManager& m = f.Make();
  std::string order;
  for (char name : std::string("ABC")) {
    m.AddCallBackLoadData([&order, name] { order += std::string("data") + name + " "; });
    m.AddCallBackEndLoading([&order, name] { order += std::string("end") + name + " "; });
  }
  m.AddCallBackLoadData(nullptr);  // an absent callback is skipped
  m.CallEventEndLoading();
  // The pending load-data callbacks run first, then the end-loading ones.
  EXPECT_EQ(order, "dataC dataB dataA endA endB endC ");
  order.clear();
  m.CallEventEndLoading();
  EXPECT_EQ(order, "") << "both lists are empty after a run";
}

TEST(Loading, ACallbackAddedWhileTheListRunsWaitsForTheNextRun) {
  LoadingFixture f;
  LoadingManager& m = f.Make();
  int late = 0;
  m.AddCallBackLoadData([&] { m.AddCallBackLoadData([&] { ++late; }); });
  m.CallEventLoadData();
  EXPECT_EQ(late, 0);
  m.CallEventLoadData();
  EXPECT_EQ(late, 1);
}

TEST(Loading, PausingDuringADataStepHoldsTheBarAndTheCallbacksUntilContinue) {
  LoadingFixture f;
  LoadingManager& m = f.Make();
  f.Frame();
  Timeline t;
  WatchLoad(f, m, t);
  m.LoadScene("First", 1);
  // Into the data step: the scene has loaded, the data list has not run yet.
  ASSERT_TRUE(f.RunUntil([&] { return t.sceneChanges.size() >= 2; }));
  f.RunFor(0.3);
  ASSERT_TRUE(t.dataRuns.empty());
  m.Pause();
  float held = m.sliderFill->fillAmount;
  f.RunFor(5);
  EXPECT_FLOAT_EQ(m.sliderFill->fillAmount, held);
  EXPECT_TRUE(t.dataRuns.empty());
  EXPECT_TRUE(m.IsShown());
  m.Continue();
  ASSERT_TRUE(f.RunUntil([&] { return t.endLoading >= 0; }, 3));
  EXPECT_FALSE(t.dataRuns.empty());
}

TEST(Loading, RandomContentWithTwoTipsAlternatesAndWithOneKeepsIt) {
  LoadingFixture f;
  LoadingManager& two = f.Make({{"one", "mot"}, {"two", "hai"}});
  std::string last;
  for (int i = 0; i < 8; ++i) {
    two.RandomContent();
    std::string shown = two.contentText->text;
    EXPECT_NE(shown, last) << "pick " << i;
    EXPECT_TRUE(shown == "one" || shown == "two") << shown;
    last = shown;
  }

  LoadingFixture g;
  LoadingManager& one = g.Make({{"only", "duy nhat"}});
  one.RandomContent();
  one.RandomContent();
  EXPECT_EQ(one.contentText->text, "only");

  LoadingFixture h;
  LoadingManager& none = h.Make();
  none.RandomContent();  // no tips: nothing to show, nothing breaks
  EXPECT_EQ(none.contentText->text, "");
}

TEST(Loading, TipsFollowTheActiveLanguage) {
  LoadingFixture f;
  f.eng.obscuredStore().SetInt(f.eng.settings().appId + "KEY_LANGUAGE", 2);
  LoadingManager& m = f.Make({{"Feed the cat", "Cho mèo ăn"}});
  m.RandomContent();
  EXPECT_EQ(m.contentText->text, "Cho mèo ăn");
}

TEST(Loading, TheTitleCyclesOneTwoThreeDotsEveryThreeQuartersOfASecond) {
  LoadingFixture f;
  LoadingManager& m = f.Make();
  f.Frame();
  m.LoadScene("First", 3);  // long enough for a whole cycle
  std::vector<std::string> seen;
  f.watches.push_back([&] {
    if (seen.empty() || seen.back() != m.text->text) seen.push_back(m.text->text);
  });
  f.RunFor(2.5);
  std::vector<std::string> want{"Loading.", "Loading..", "Loading...", "Loading."};
  ASSERT_GE(seen.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 4), want);
}

TEST(Loading, AManagerStartedOutsideTheLoadingSceneRunsItsOwnLoadWithoutASceneChange) {
  LoadingFixture f;
  ASSERT_TRUE(f.eng.world().LoadScene("Second"));
  LoadingManager& m = f.Make({}, "Loading");
  Timeline t;
  WatchLoad(f, m, t);
  double start = f.Now();
  ASSERT_TRUE(f.RunUntil([&] { return t.endLoading >= 0; }));
  EXPECT_TRUE(f.Logged("Loading Auto"));
  EXPECT_TRUE(f.Logged("Loading None Load Scene"));
  EXPECT_EQ(f.eng.world().ActiveSceneName(), "Second");
  EXPECT_NEAR(t.endLoading - start, 2.2, 3 * kFrame);
  EXPECT_FALSE(m.IsLoading());
}

TEST(Loading, ASecondManagerDoesNotTakeOver) {
  LoadingFixture f;
  LoadingManager& first = f.Make();
  LoadingManager& second = f.Make();
  EXPECT_EQ(LoadingManager::Instance(), &first);
  EXPECT_FALSE(second.IsShown());
  f.eng.world().Destroy(second.gameObject());
  f.Frame();
  EXPECT_EQ(LoadingManager::Instance(), &first);
  f.eng.world().Destroy(first.gameObject());
  f.Frame();
  EXPECT_EQ(LoadingManager::Instance(), nullptr);
}

TEST(Loading, AnUnknownSceneNameLoadsNothingAndStillEnds) {
  LoadingFixture f;
  LoadingManager& m = f.Make();
  f.Frame();
  Timeline t;
  WatchLoad(f, m, t);
  m.LoadScene("Hospital", 1);  // the fixture names three scenes only
  ASSERT_TRUE(f.RunUntil([&] { return t.endLoading >= 0; }));
  EXPECT_TRUE(f.Logged("no scene named Hospital in sceneNames"));
  EXPECT_FALSE(m.IsShown());
}

TEST(Loading, AScenesPlayableWhenNamedNotUnfinishedAndItsFileIsThere) {
  LoadingFixture f;
  LoadingManager& m = f.Make();
  m.sceneNames.push_back("Ghost");  // named, but the fixture has no such file
  m.unfinishedScenes = {"Second"};
  const struct {
    const char* scene;
    bool named;
    bool playable;
  } cases[] = {
      {"First", true, true},
      {"Second", true, false},  // a placeholder: opened alone, not led to
      {"Ghost", true, false},
      {"Third", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(m.NamesScene(c.scene), c.named) << c.scene;
    EXPECT_EQ(m.IsPlayable(c.scene), c.playable) << c.scene;
  }
}
