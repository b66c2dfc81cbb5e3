// The scrolling list: it follows the finger within its bounds, a drag never clicks the button
// it started on, and a flick glides on and comes to rest.
#include "framework/widgets/scroll_view.h"

#include <gtest/gtest.h>

#include "framework/framework_components.h"
#include "platform/engine/engine.h"
#include "platform/scene/ui/canvas.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/rect_mask.h"

namespace {

using Type = engine::InputSystem::EventType;

struct Clicks : engine::Component, engine::IPointerClickHandler {
  int count = 0;
  void OnPointerClick(const engine::PointerEventData&) override { ++count; }
};

// A 600 x 400 view at the middle of the layout over a list 1000 high, with a button in the list
// at the view's middle.
struct List {
  engine::Engine eng;
  engine::Object* content = nullptr;
  ScrollView* view = nullptr;
  Clicks* button = nullptr;

  List() {
    RegisterFrameworkComponents(eng.registry());
    engine::Object& canvas = eng.world().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::Object& viewport = eng.world().CreateObject("View", &canvas);
    viewport.transform().SetSizeDelta({600, 400});
    viewport.AddComponent<engine::Image>();
    viewport.AddComponent<engine::RectMask2D>();
    content = &eng.world().CreateObject("Content", &viewport);
    engine::RectData& r = content->transform().mutableRect();
    r.anchorMin = {0, 1};
    r.anchorMax = {1, 1};
    r.pivot = {0.5f, 1};
    r.sizeDelta = {0, 1000};
    engine::Object& button = eng.world().CreateObject("Button", content);
    engine::RectData& b = button.transform().mutableRect();
    b.anchorMin = b.anchorMax = {0.5f, 1};
    b.anchoredPosition = {0, -200};
    b.sizeDelta = {200, 200};
    button.AddComponent<engine::Image>();
    this->button = &button.AddComponent<Clicks>();
    view = &viewport.AddComponent<ScrollView>([&](ScrollView& s) { s.content = *content; });
    Step();
  }
  void Step() { eng.Step(1.0f / 60); }
  void Send(Type t, engine::Vec2 p) {
    eng.input().Queue(t, p);
    Step();
  }
  // A finger from the view's middle moving up by `dy` in `steps` frames, held still for `hold`
  // frames, then let go.
  void Drag(float dy, int steps, int hold = 0) {
    engine::Vec2 from{540, 960};
    Send(Type::Press, from);
    for (int i = 1; i <= steps; ++i) Send(Type::Move, from + engine::Vec2{0, dy * float(i) / float(steps)});
    for (int i = 0; i < hold; ++i) Step();
    Send(Type::Release, from + engine::Vec2{0, dy});
  }
  float Y() const { return content->transform().AnchoredPosition().y; }
};

}  // namespace

TEST(ScrollView, FollowsTheFingerWithinItsBounds) {
  List l;
  EXPECT_FLOAT_EQ(l.view->MaxScroll(), 600);
  l.Drag(250, 25, 30);
  for (int i = 0; i < 60; ++i) l.Step();
  EXPECT_NEAR(l.Y(), 250, 1) << "held still before letting go, it does not glide";
  l.Drag(-400, 40);
  EXPECT_FLOAT_EQ(l.Y(), 0) << "the top of the list stops at the top of the view";
  l.Drag(900, 45);
  EXPECT_FLOAT_EQ(l.Y(), 600) << "its bottom stops at the view's bottom";
}

TEST(ScrollView, ADragClicksNothingATapClicksTheButton) {
  List l;
  // Up and back down, let go over the button it started on.
  engine::Vec2 at{540, 960};
  l.Send(Type::Press, at);
  l.Send(Type::Move, at + engine::Vec2{0, 60});
  l.Send(Type::Move, at);
  l.Send(Type::Release, at);
  EXPECT_EQ(l.button->count, 0);
  l.Send(Type::Press, at);
  l.Send(Type::Release, at);
  EXPECT_EQ(l.button->count, 1);
}

TEST(ScrollView, AFlickGlidesOnAndComesToRest) {
  List l;
  l.Drag(120, 3);
  const float atRelease = l.Y();
  for (int i = 0; i < 10; ++i) l.Step();
  EXPECT_GT(l.Y(), atRelease + 20) << "it keeps going";
  for (int i = 0; i < 600; ++i) l.Step();
  const float rest = l.Y();
  l.Step();
  EXPECT_FLOAT_EQ(l.Y(), rest) << "and stops";
  EXPECT_LE(rest, 600);
}

TEST(ScrollView, AListSlidPastItsEndComesBackWithoutAJump) {
  List l;
  l.content->transform().SetAnchoredPosition({0, 900});
  l.Drag(-100, 10, 30);
  EXPECT_NEAR(l.Y(), 800, 1) << "it follows the finger from where it was";
  l.Drag(100, 10, 30);
  EXPECT_NEAR(l.Y(), 800, 1) << "but goes no further past the end";
  l.Drag(-400, 40, 30);
  l.Drag(300, 30, 30);
  EXPECT_FLOAT_EQ(l.Y(), 600) << "back inside, it keeps to the bounds";
}
