/*
 * Exercises four widgets on small hand-built scenes: a page strip, a shrinking button, a touch
 * area and a drop-down list. The fixtures own the engine, wire up the widget and record its
 * events, and most take one Step so that the components have started before a test acts. Pointer
 * handlers and click events are called directly instead of going through the input system. Tweened
 * results need RunFor to pass enough frames, while placement that happens at once is read without
 * a Step.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/framework_components.h"
#include "framework/widgets/button_scale_animation.h"
#include "framework/widgets/collider_trigger_event.h"
#include "framework/widgets/drop_down.h"
#include "framework/widgets/page_swiper.h"
#include "platform/engine/engine.h"
#include "platform/scene/physics/collider2d.h"
#include "platform/scene/ui/image.h"

namespace {

// Adding a half before the cut rounds to the nearest frame: 0.05 s gives int(3.5) = 3 steps and
// 0.4 s gives 24.
void RunFor(engine::Engine& eng, float seconds) {
  for (int i = 0, n = int(seconds * 60 + 0.5f); i < n; ++i) eng.Step(1.0f / 60);
}

// Only the end of a drag is described: where it was pressed and where it is now. The 10 pixels of
// vertical drift are there in every swipe and must not affect the paging.
engine::PointerEventData Swipe(float fromX, float toX) {
  engine::PointerEventData e;
  e.pressPosition = {fromX, 900};
  e.position = {toX, 910};
  e.dragging = true;
  return e;
}

// A strip of four packs with a dot for each, two arrows, and a log of the pages told through
// OnChangePage. The handler captures `this`, so the fixture must stay where it was built.
struct Swiper {
  engine::Engine eng;
  engine::Object* strip = nullptr;
  engine::Object* left = nullptr;
  engine::Object* right = nullptr;
  std::vector<engine::Object*> packs;
  std::vector<engine::Image*> dots;
  PageSwiper* swiper = nullptr;
  std::vector<int> changes;

  Swiper() {
    engine::Object& root = eng.world().CreateObject("Table");
    strip = &eng.world().CreateObject("Strip", &root);
    // The strip starts away from zero, so the tests can tell a page offset added to its start from
    // one that replaces it: page 2 lies at 50 - 1000 = -950.
    strip->transform().SetLocalPosition({50, 20, 0});
    left = &eng.world().CreateObject("Left", &root);
    right = &eng.world().CreateObject("Right", &root);
    for (int i = 0; i < 4; ++i) {
      packs.push_back(&eng.world().CreateObject("Pack", strip));
      dots.push_back(&eng.world().CreateObject("Dot", &root).AddComponent<engine::Image>());
    }
    swiper = &root.AddComponent<PageSwiper>([&](PageSwiper& s) {
      s.levelPagesRect = *strip;
      s.pageStep = {-1000, 0, 0};
      s.tweenTime = 0.3f;
      for (auto* p : packs) s.packList.emplace_back(*p);
      for (auto* d : dots) s.pages.emplace_back(*d);
      s.pageOn = "on.svg";
      s.pageOff = "off.svg";
      s.btnLeft = *left;
      s.btnRight = *right;
      s.OnChangePage = [this](int page) { changes.push_back(page); };
    });
    eng.Step(1.0f / 60);
  }
  float StripX() const { return strip->transform().LocalPosition().x; }
};

}  // namespace

TEST(PageSwiper, ASwipeMustGoBeyondAFifteenthOfTheScreen) {
  Swiper s;
  // 1080 / 15 is 72 pixels, so a swipe from 500 to 428 stays on the page and one to 427 flips it.
  const float threshold = 1080.0f / 15;
  EXPECT_FLOAT_EQ(s.swiper->dragThreshould, threshold);
  s.swiper->Init(3);
  s.swiper->OnEndDrag(Swipe(500, 500 - threshold));
  EXPECT_EQ(s.swiper->currentPage, 1) << "exactly the threshold does not flip";
  s.swiper->OnEndDrag(Swipe(500, 500 - threshold - 1));
  EXPECT_EQ(s.swiper->currentPage, 2) << "a finger moving left brings the next page";
  // 0.4 s is 24 frames, enough for the 0.3 s glide of 18 to finish.
  RunFor(s.eng, 0.4f);
  EXPECT_FLOAT_EQ(s.StripX(), 50 - 1000);
  s.swiper->OnEndDrag(Swipe(500, 500 + threshold + 1));
  EXPECT_EQ(s.swiper->currentPage, 1) << "moving right goes back";
  EXPECT_EQ(s.changes, (std::vector<int>{2, 1}));
}

TEST(PageSwiper, AShortSwipeLetsTheStripGlideBack) {
  Swiper s;
  s.swiper->Init(3);
  s.swiper->JumpToTab(2);
  // Page 2 rests at -950, so this leaves the strip 50 off. The swipe below covers 20 pixels, under
  // the threshold of 72, and has to bring the strip back without reporting a change.
  s.strip->transform().SetLocalPosition({-900, 20, 0});  // nudged off its page
  s.swiper->OnEndDrag(Swipe(500, 480));
  RunFor(s.eng, 0.4f);
  EXPECT_FLOAT_EQ(s.StripX(), 50 - 1000);
  EXPECT_TRUE(s.changes.empty());
}

TEST(PageSwiper, NextAndPreviousStopAtTheEndsAndMoveTheArrowsAndDots) {
  Swiper s;
  // Two pages are used out of four, so the dots and packs from index 2 on must be hidden.
  s.swiper->Init(2);
  EXPECT_FALSE(s.left->activeSelf());
  EXPECT_TRUE(s.right->activeSelf());
  EXPECT_EQ(s.dots[0]->sprite, "on.svg");
  EXPECT_EQ(s.dots[1]->sprite, "off.svg");
  EXPECT_FALSE(s.dots[2]->gameObject().activeSelf());
  EXPECT_FALSE(s.packs[3]->activeSelf());
  // Previous on page 1 and the second Next on page 2 have nowhere to go, and neither may report a
  // change. That leaves a single 2 in the log.
  s.swiper->Previous();
  s.swiper->Next();
  s.swiper->Next();
  EXPECT_EQ(s.swiper->currentPage, 2);
  EXPECT_EQ(s.changes, (std::vector<int>{2}));
  EXPECT_TRUE(s.left->activeSelf());
  EXPECT_FALSE(s.right->activeSelf());
  EXPECT_EQ(s.dots[0]->sprite, "off.svg");
  EXPECT_EQ(s.dots[1]->sprite, "on.svg");
}

TEST(PageSwiper, JumpingPlacesTheStripAtOnceAndInitReturnsToTheFirstPage) {
  Swiper s;
  s.swiper->Init(4);
  s.swiper->JumpToTab(3);
  // Tabs count from 1, so tab 3 is two steps along: 50 - 2 * 1000 = -1950. No frame has run since
  // the jump, so the strip cannot have glided there.
  EXPECT_FLOAT_EQ(s.StripX(), 50 - 2000);
  EXPECT_EQ(s.dots[2]->sprite, "on.svg");
  EXPECT_TRUE(s.changes.empty());
  // The strip now stands at -1950. Init must still return it to 50, so it may not take the current
  // position as the new start.
  s.swiper->Init(4);
  EXPECT_FLOAT_EQ(s.StripX(), 50);
  EXPECT_EQ(s.swiper->currentPage, 1);
}

TEST(PageSwiper, InitOfNothingHidesEverything) {
  Swiper s;
  s.swiper->Init(0);
  for (auto* d : s.dots) EXPECT_FALSE(d->gameObject().activeSelf());
  for (auto* p : s.packs) EXPECT_FALSE(p->activeSelf());
  EXPECT_FALSE(s.left->activeSelf());
  EXPECT_FALSE(s.right->activeSelf());
  // With no pages, Next must leave the current page at 1.
  s.swiper->Next();
  EXPECT_EQ(s.swiper->currentPage, 1);
}

TEST(ButtonScaleAnimation, ShrinksWhilePressedAndComesBackWhole) {
  engine::Engine eng;
  // The scale is the share taken off while pressed: 1 - 0.2 gives the 0.8 expected below.
  auto& button = eng.world().CreateObject("Button").AddComponent<ButtonScaleAnimation>([](ButtonScaleAnimation& b) {
    b.scale = 0.2f;
  });
  eng.Step(1.0f / 60);
  engine::PointerEventData e;
  button.OnPointerDown(e);
  RunFor(eng, 0.2f);
  EXPECT_FLOAT_EQ(button.transform().LocalScale().x, 0.8f);
  // Pressed and let go before the shrink is done: it ends at its own size.
  button.OnPointerUp(e);
  // No frame passes between release and press, so this press begins at 0.8. Were the resting size
  // read here, the button would end at 0.8 instead of 1.
  button.OnPointerDown(e);
  RunFor(eng, 0.05f);
  button.OnPointerUp(e);
  RunFor(eng, 0.2f);
  EXPECT_FLOAT_EQ(button.transform().LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(button.transform().LocalScale().y, 1.0f);
}

TEST(ButtonScaleAnimation, HiddenMidPressItComesBackAtItsSize) {
  engine::Engine eng;
  auto& button = eng.world().CreateObject("Button").AddComponent<ButtonScaleAnimation>();
  eng.Step(1.0f / 60);
  button.OnPointerDown({});
  RunFor(eng, 0.05f);
  button.gameObject().SetActive(false);
  // Read before another Step, so hiding itself must restore the size without waiting for a tween.
  EXPECT_FLOAT_EQ(button.transform().LocalScale().x, 1.0f);
  RunFor(eng, 0.2f);
  EXPECT_FLOAT_EQ(button.transform().LocalScale().x, 1.0f) << "the shrink no longer runs";
}

TEST(ButtonScaleAnimation, AClickRunsTheHandlers) {
  engine::Engine eng;
  RegisterFrameworkComponents(eng.registry());
  eng.world().Instantiate(engine::Json{{"prefab", "AudioManager"}});  // the click's sound
  eng.Step(1.0f / 60);
  auto& button = eng.world().CreateObject("Button").AddComponent<ButtonScaleAnimation>();
  int clicks = 0;
  auto sub = button.OnClick().Listen([&] { ++clicks; });
  button.OnPointerClick({});
  EXPECT_EQ(clicks, 1);
}

namespace {

// A touch area whose only shape is a child, a unit box centred on (1, 1), beside an unrelated box
// at (-2, 0). The three counters show which pointer events the area passed on.
struct Touch {
  engine::Engine eng;
  ColliderTriggerEvent* trigger = nullptr;
  int downs = 0, ups = 0, clicks = 0;
  Event<>::Subscription a, b, c;

  Touch() {
    engine::Object& area = eng.world().CreateObject("Area");
    engine::Object& shape = eng.world().CreateObject("Mouth", &area);
    shape.transform().SetLocalPosition({1, 1, 0});
    shape.AddComponent<engine::BoxCollider2D>([](engine::BoxCollider2D& box) { box.size = {1, 1}; });
    engine::Object& other = eng.world().CreateObject("Other");
    other.transform().SetLocalPosition({-2, 0, 0});
    other.AddComponent<engine::BoxCollider2D>([](engine::BoxCollider2D& box) { box.size = {1, 1}; });
    trigger = &area.AddComponent<ColliderTriggerEvent>();
    a = trigger->OnClickDown().Listen([this] { ++downs; });
    b = trigger->OnClickUp().Listen([this] { ++ups; });
    c = trigger->OnClick().Listen([this] { ++clicks; });
    eng.Step(1.0f / 60);
  }
  // A touch at a world point, in the layout pixels a pointer reports.
  static engine::PointerEventData At(engine::Vec2 world) {
    engine::PointerEventData e;
    // A world unit is 100 layout pixels and the world's origin lies at (540, 960), so (1.2, 0.9)
    // becomes (660, 1050).
    e.position = e.pressPosition = {540 + world.x * 100, 960 + world.y * 100};
    return e;
  }
  bool Logged(const std::string& text) {
    const auto& entries = eng.log().Entries();
    return std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e.message == text; });
  }
};

}  // namespace

TEST(ColliderTriggerEvent, OnlyItsOwnShapeCounts) {
  Touch t;
  // The point lies inside the child's box, which spans 0.5 to 1.5 on both axes. The hit is logged
  // under the name of the child, not of the area.
  t.trigger->OnPointerDown(Touch::At({1.2f, 0.9f}));
  t.trigger->OnPointerUp(Touch::At({1.2f, 0.9f}));
  t.trigger->OnPointerClick(Touch::At({1.2f, 0.9f}));
  EXPECT_EQ(t.downs, 1);
  EXPECT_EQ(t.ups, 1);
  EXPECT_EQ(t.clicks, 1);
  EXPECT_TRUE(t.Logged("Mouth"));
  // The first miss lands on the other object's box, which must not count for this area; the second
  // lands on no shape at all.
  for (engine::Vec2 miss : {engine::Vec2{-2, 0}, {4, 4}}) {
    t.trigger->OnPointerDown(Touch::At(miss));
    t.trigger->OnPointerClick(Touch::At(miss));
  }
  EXPECT_EQ(t.downs, 1);
  EXPECT_EQ(t.clicks, 1);
  EXPECT_TRUE(t.Logged("No Collider"));
}

namespace {
// A two-entry list like the settings' languages, its head and entries pressed through their
// buttons.
struct LanguageList {
  engine::Engine eng;
  DropDown* list = nullptr;
  ButtonScaleAnimation* head = nullptr;
  std::vector<ButtonScaleAnimation*> entries;
  std::vector<int> changes;
  Event<int>::Subscription heard;

  LanguageList() {
    engine::World& w = eng.world();
    engine::Object& root = w.CreateObject("Language");
    head = &w.CreateObject("Head", &root).AddComponent<ButtonScaleAnimation>();
    engine::Object& open = w.CreateObject("List", &root);
    for (const char* name : {"English", "Vietnamese"}) {
      engine::Object& entry = w.CreateObject(name, &open);
      // No field set below points at the ticks, so they have to be reached through their entries.
      w.CreateObject("Tick", &entry);
      entries.push_back(&entry.AddComponent<ButtonScaleAnimation>());
    }
    list = &root.AddComponent<DropDown>([&](DropDown& d) {
      d.head = *head;
      d.list = open;
      for (auto* e : entries) d.options.emplace_back(*e);
      // The keys follow the order of the entries, so index 1 means Vietnamese in both lists.
      d.optionKeys = {"settings.language.english", "settings.language.vietnamese"};
    });
    // Listening begins before the first Step, so a value announced while starting up would show in
    // `changes` and fail the test.
    heard = list->OnValueChanged().Listen([this](int v) { changes.push_back(v); });
    eng.Step(1.0f / 60);
  }
  bool Ticked(int i) { return entries[std::size_t(i)]->gameObject().Find("Tick")->activeSelf(); }
};
}  // namespace

TEST(DropDown, TheHeadOpensTheListAndAnEntryClosesItTellingOnlyOfAChange) {
  LanguageList l;
  EXPECT_FALSE(l.list->Expanded());
  EXPECT_TRUE(l.Ticked(0));
  l.head->OnClick().Raise();
  EXPECT_TRUE(l.list->Expanded());
  // Entry 0 is already chosen: the click must close the list yet raise no change.
  l.entries[0]->OnClick().Raise();
  EXPECT_FALSE(l.list->Expanded());
  EXPECT_TRUE(l.changes.empty()) << "the entry already chosen is no change";
  l.head->OnClick().Raise();
  l.entries[1]->OnClick().Raise();
  EXPECT_EQ(l.changes, std::vector<int>{1});
  EXPECT_TRUE(l.Ticked(1));
  EXPECT_FALSE(l.Ticked(0));
  l.list->SetValueWithoutNotify(0);
  // 5 is past the two entries and must leave the value at 0; clamping it to the last entry would
  // give 1.
  l.list->SetValueWithoutNotify(5);
  EXPECT_EQ(l.list->Value(), 0);
  EXPECT_EQ(l.changes, std::vector<int>{1}) << "set from outside, it tells nobody";
  l.head->OnClick().Raise();
  // Hidden and shown again with no frame in between, so the closing cannot depend on a later Step.
  l.list->gameObject().SetActive(false);
  l.list->gameObject().SetActive(true);
  EXPECT_FALSE(l.list->Expanded()) << "a list left open closes with its screen";
}
