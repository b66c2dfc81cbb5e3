// The need bars, the percentage labels and the flip-book of the home display.
#include <gtest/gtest.h>

#include "home/ui/animation_frame.h"
#include "home/ui/state_ui.h"
#include "home/ui/stats.h"
#include "home_ui_fixture.h"
#include "platform/scene/ui/canvas_group.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text.h"

namespace {

// Assembles bars, labels and flip-books by hand in a HomeUiGame, lets time run and reads fills,
// colours, alphas, texts and sprites. The helpers hand back plain pointers to components that live
// in the game's world, so a Bar or Labels is usable only as long as its game. Times are picked to
// fall clearly before or after a change, since the clock moves in frames and does not hit a moment
// exactly.
const engine::Color kRed{1, 0, 0, 1};
const engine::Color kYellow{1, 1, 0, 1};
const engine::Color kGreen{0, 1, 0, 1};
// Belongs to no step, so a bar that is still grey was never coloured by StateUI.
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

struct Bar {
  engine::Image* fill = nullptr;
  Home::StateUI* ui = nullptr;
  engine::CanvasGroup* group = nullptr;
};

// The fill and steps are set in the callback of AddComponent, so they are in place when the
// component starts. A test can therefore expect a full, coloured bar as soon as this returns.
Bar MakeBar(HomeUiGame& g, std::vector<Home::StateUI::Step> steps) {
  Bar b;
  engine::Object& root = g.Ui("Bar");
  b.group = &root.AddComponent<engine::CanvasGroup>();
  b.fill = &g.Ui("Fill", &root).AddComponent<engine::Image>([](engine::Image& i) { i.color = kGrey; });
  b.ui = &root.AddComponent<Home::StateUI>([&](Home::StateUI& s) {
    s.fill = b.fill;
    s.steps = std::move(steps);
  });
  return b;
}

// Exact comparison works because a step's colour is copied whole and not blended with its
// neighbour.
bool Same(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

// A step counts as reached at its own value: 0.3 is already yellow while 0.29 is still red, and
// 0.7 is green while 0.69 is yellow.
TEST(StateUI, StartsFullAndTakesTheColourOfTheLastStepReached) {
  HomeUiGame g;
  Bar b = MakeBar(g, {{kRed, 0}, {kYellow, 0.3f}, {kGreen, 0.7f}});
  EXPECT_EQ(b.fill->fillAmount, 1.0f);
  EXPECT_TRUE(Same(b.fill->color, kGreen));
  struct Case {
    float fill;
    engine::Color colour;
  } cases[] = {{0.3f, kYellow}, {0.29f, kRed}, {0.7f, kGreen}, {1.0f, kGreen}, {0.0f, kRed}, {0.69f, kYellow}};
  for (const Case& c : cases) {
    b.ui->Show(c.fill, true);
    EXPECT_EQ(b.fill->fillAmount, c.fill);
    EXPECT_TRUE(Same(b.fill->color, c.colour)) << "fill " << c.fill;
  }
}

TEST(StateUI, BelowEveryStepOrWithoutStepsTheColourStays) {
  HomeUiGame g;
  // The steps are out of order on purpose. At 1 both are reached, but the search from the end
  // meets 0.4 first and yellow wins, so a list has to rise for its highest reached step to be
  // chosen.
  Bar unordered = MakeBar(g, {{kGreen, 0.7f}, {kYellow, 0.4f}});
  EXPECT_TRUE(Same(unordered.fill->color, kYellow)) << "read from the end: the first step at or below 1";
  unordered.ui->Show(0.2f, true);
  EXPECT_EQ(unordered.fill->fillAmount, 0.2f);
  EXPECT_TRUE(Same(unordered.fill->color, kYellow)) << "no step at or below 0.2: the colour stays";
  Bar none = MakeBar(g, {});
  none.ui->Show(0.5f, true);
  EXPECT_TRUE(Same(none.fill->color, kGrey));
}

TEST(StateUI, AChangeAnimatesAtOneBarASecondAndANewShowGoesOnFromWhereItIs) {
  HomeUiGame g;
  Bar b = MakeBar(g, {{kRed, 0}, {kYellow, 0.3f}, {kGreen, 0.7f}});
  b.ui->Show(0.8f, true);
  b.ui->Show(0.2f, false);
  // After 0.55 s the fill has gone from 0.8 to about 0.25. The next 0.07 s bring the total to 0.62
  // s, just past the 0.6 s the slide needs.
  g.Run(0.55f);
  EXPECT_TRUE(b.ui->IsAnimating()) << "0.8 to 0.2 takes 0.6 s";
  EXPECT_GT(b.fill->fillAmount, 0.2f);
  g.Run(0.07f);
  EXPECT_FALSE(b.ui->IsAnimating());
  EXPECT_FLOAT_EQ(b.fill->fillAmount, 0.2f);
  EXPECT_TRUE(Same(b.fill->color, kRed)) << "the colour follows the fill";
  // A new value starts from the one reached, not from where the last slide began or ended.
  b.ui->Show(0.8f, false);
  // From 0.2 at one bar a second this reaches about 0.4, well short of the 0.8 asked for, so the
  // next Show interrupts a slide in progress.
  g.Run(0.2f);
  const float reached = b.fill->fillAmount;
  EXPECT_GT(reached, 0.3f);
  EXPECT_LT(reached, 0.8f);
  EXPECT_TRUE(Same(b.fill->color, reached >= 0.7f ? kGreen : kYellow)) << "and during the slide";
  b.ui->Show(0.6f, false);
  g.Step();
  EXPECT_NEAR(b.fill->fillAmount, reached, 0.05f) << "no jump";
  g.Run(0.6f);
  EXPECT_FLOAT_EQ(b.fill->fillAmount, 0.6f);
  EXPECT_FALSE(b.ui->IsAnimating());
  b.ui->Show(0.8f, false);
  b.ui->Show(0.1f, true);
  // The wait gives a slide that was not stopped the time to overwrite the 0.1.
  g.Run(0.5f);
  EXPECT_EQ(b.fill->fillAmount, 0.1f) << "a skipped show stops the slide";
  EXPECT_TRUE(Same(b.fill->color, kRed));
}

TEST(StateUI, AnimBlinksTheWholeWidgetTwice) {
  HomeUiGame g;
  Bar b = MakeBar(g, {{kRed, 0}});
  // One blink goes from 1 to 0.5 and back in half a second. The samples at 0.25, 0.5 and 0.75 s
  // meet the turning points, and the last, at 1.05 s, comes after the end, where alpha must be
  // exactly 1.
  b.ui->Anim();
  g.Run(0.25f);
  EXPECT_NEAR(b.group->alpha, 0.5f, 0.03f);
  g.Run(0.25f);
  EXPECT_NEAR(b.group->alpha, 1.0f, 0.03f);
  g.Run(0.25f);
  EXPECT_NEAR(b.group->alpha, 0.5f, 0.03f);
  g.Run(0.3f);
  EXPECT_EQ(b.group->alpha, 1.0f);
}

namespace {

struct Labels {
  Home::Stats* stats = nullptr;
  engine::Object* parents[4] = {};
  engine::Text* texts[4] = {};
};

// The index of a label is the value of its StateType, so label 1 is Satiety and label 3 is
// Alertness. The text sits in a child of its own because hiding works on the parent.
Labels MakeLabels(HomeUiGame& g) {
  Labels l;
  engine::Object& root = g.Ui("Stats");
  std::vector<engine::Ref<engine::Text>> refs;
  for (int i = 0; i < 4; ++i) {
    l.parents[i] = &g.Ui("Label" + std::to_string(i), &root);
    l.texts[i] = &g.Ui("Value", l.parents[i]).AddComponent<engine::Text>();
    refs.emplace_back(l.texts[i]);
  }
  l.stats = &root.AddComponent<Home::Stats>([&](Home::Stats& s) { s.valueTexts = refs; });
  return l;
}

}  // namespace

TEST(Stats, LabelsShowWholePercentsAndHideTwoSecondsAfterTheLastCall) {
  HomeUiGame g;
  Labels l = MakeLabels(g);
  for (auto* p : l.parents) EXPECT_FALSE(p->activeSelf()) << "hidden at start";
  GameState::Current().Addition(StateType::Satiety, 100);
  GameState::Current().Addition(StateType::Satiety, -42.6f);  // 57.4 points: shown as 57%
  l.stats->Show(1);
  EXPECT_TRUE(l.parents[1]->activeSelf());
  EXPECT_FALSE(l.parents[0]->activeSelf()) << "a label shown alone keeps its siblings hidden";
  EXPECT_EQ(l.texts[1]->text, "57%");
  g.Run(1);
  l.stats->Show(1);
  // This is 2.9 s after the first call and 1.9 s after the second, so a timer that was not
  // restarted would have hidden the label already. The 0.2 s that follow pass the second call's
  // limit.
  g.Run(1.9f);
  EXPECT_TRUE(l.parents[1]->activeSelf()) << "two seconds count from the second call";
  g.Run(0.2f);
  EXPECT_FALSE(l.parents[1]->activeSelf());
}

TEST(Stats, ShowAllKeepsEveryTextCurrent) {
  HomeUiGame g;
  Labels l = MakeLabels(g);
  for (int i = 0; i < 4; ++i) GameState::Current().Addition(StateType(i), 100);
  l.stats->Show();
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(l.parents[i]->activeSelf());
    EXPECT_EQ(l.texts[i]->text, "100%");
  }
  GameState::Current().Addition(StateType::Alertness, -99.6f);  // 0.4 points: 0%
  // Show is not called again: a visible label has to pick up the new value by itself within a
  // frame.
  g.Step();
  EXPECT_EQ(l.texts[3]->text, "0%");
}

TEST(AnimationFrame, AOnceFlipBookShowsEachSpriteAndThenHidesItself) {
  HomeUiGame g;
  engine::Object& o = g.Ui("Sparkle");
  engine::Image& image = o.AddComponent<engine::Image>();
  auto& book = o.AddComponent<Home::AnimationFrame>([&](Home::AnimationFrame& a) {
    a.fps = 10;
    a.img = &image;
    a.sprites = {"a.svg", "b.svg", "c.svg"};
  });
  EXPECT_EQ(image.sprite, "a.svg");
  // A sprite lasts 0.1 s at 10 a second. The samples at 0.15 and 0.25 s fall in the middle of b
  // and c, and the one at 0.35 s after the end.
  g.Run(0.15f);
  EXPECT_EQ(image.sprite, "b.svg");
  g.Run(0.1f);
  EXPECT_EQ(image.sprite, "c.svg");
  EXPECT_TRUE(o.activeSelf());
  g.Run(0.1f);
  EXPECT_FALSE(o.activeSelf()) << "3 sprites at 10 a second: gone after 0.3 s";
  // Shown again, it starts from its first sprite.
  o.SetActive(true);
  EXPECT_EQ(book.Index(), 0);
  EXPECT_EQ(image.sprite, "a.svg");
}

TEST(AnimationFrame, ALoopingFlipBookStartsAgainAndANoSpriteOneStandsStill) {
  HomeUiGame g;
  engine::Object& o = g.Ui("Loop");
  engine::Image& image = o.AddComponent<engine::Image>();
  o.AddComponent<Home::AnimationFrame>([&](Home::AnimationFrame& a) {
    a.fps = 10;
    a.loop = true;
    a.img = &image;
    a.sprites = {"a.svg", "b.svg"};
  });
  // Two sprites take 0.2 s, so 0.25 s is 0.05 s into the second round. A book that did not loop
  // would be hidden by now.
  g.Run(0.25f);
  EXPECT_EQ(image.sprite, "a.svg");
  EXPECT_TRUE(o.activeSelf());
  engine::Object& empty = g.Ui("Empty");
  engine::Image& still = empty.AddComponent<engine::Image>([](engine::Image& i) { i.sprite = "keep.svg"; });
  // Loop stays unset, as in the book that hides itself, yet an empty list must neither clear the
  // image's own sprite nor hide the object.
  empty.AddComponent<Home::AnimationFrame>([&](Home::AnimationFrame& a) { a.img = &still; });
  g.Run(1);
  EXPECT_EQ(still.sprite, "keep.svg");
  EXPECT_TRUE(empty.activeSelf());
}
