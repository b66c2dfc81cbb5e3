// Pointer events reach the top-most UI element that takes input, pass up to the nearest
// handler, and fall through to 2D shapes only where no UI element is hit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/scene/input/pointer_event.h"
#include "platform/scene/physics/collider2d.h"
#include "platform/scene/ui/canvas.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/rect_mask.h"

using namespace engine;

namespace {

// Turns each pointer callback into one "name:event" entry, so a test can check with a single list
// comparison which element was reached, by which events and in what order. An event delivered to
// the wrong element shows up as an extra or misnamed entry.
struct Clicks : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IBeginDragHandler,
                IDragHandler, IEndDragHandler {
  // Must be set before the first event arrives, since Say writes through it unchecked; Handle does
  // this as it adds the component.
  std::vector<std::string>* log = nullptr;
  std::string name;
  void Say(const char* what) { log->push_back(name + ":" + what); }
  void OnPointerDown(const PointerEventData&) override { Say("down"); }
  void OnPointerUp(const PointerEventData&) override { Say("up"); }
  void OnPointerClick(const PointerEventData&) override { Say("click"); }
  void OnBeginDrag(const PointerEventData&) override { Say("begin"); }
  void OnDrag(const PointerEventData&) override { Say("drag"); }
  void OnEndDrag(const PointerEventData&) override { Say("end"); }
};

struct Fixture {
  Engine eng;
  std::vector<std::string> log;
  Object* canvas;
  Object* back;
  Object* front;

  // Back is created before Front under the same canvas, so Front lies on top where they overlap.
  // Measured from the centre, Back spans -300 to 300 both ways, and Front spans 0 to 200 across
  // and -100 to 100 up. Shape has no canvas above it and sits clear of both boxes.
  Fixture() {
    canvas = &eng.world().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    back = Box("Back", {0, 0}, {600, 600});
    front = Box("Front", {100, 0}, {200, 200});
    Object& label = eng.world().CreateObject("Label", front);
    label.transform().SetSizeDelta({50, 50});
    label.AddComponent<Image>();  // takes rays but has no handler: its parent gets the events
    Object& shape = eng.world().CreateObject("Shape");
    shape.transform().SetLocalPosition({-4, 8, 0});
    shape.AddComponent<CircleCollider2D>().radius = 0.5f;
    Handle(shape);
  }
  Object* Box(const char* name, Vec2 pos, Vec2 size) {
    Object& o = eng.world().CreateObject(name, canvas);
    o.transform().SetAnchoredPosition(pos);
    o.transform().SetSizeDelta(size);
    o.AddComponent<Image>();
    Handle(o);
    return &o;
  }
  void Handle(Object& o) {
    auto& c = o.AddComponent<Clicks>();
    c.log = &log;
    c.name = o.name;
  }
  // Layout pixels with the origin at the lower left, as the engine's screen space.
  void Send(InputSystem::EventType t, Vec2 p) {
    eng.input().Queue(t, p);
    eng.Step(1.0f / 60);
  }
  void Tap(Vec2 p) {
    Send(InputSystem::EventType::Press, p);
    Send(InputSystem::EventType::Release, p);
  }
};

constexpr Vec2 kCentre{540, 960};

}  // namespace

TEST(Input, TapGoesToTheTopMostElementOnly) {
  Fixture f;
  // This point lies in both boxes, so the exact list also proves that Back hears nothing.
  f.Tap(kCentre + Vec2{100, 0});
  EXPECT_EQ(f.log, (std::vector<std::string>{"Front:down", "Front:up", "Front:click"}));
}

TEST(Input, ChildWithoutHandlerPassesToItsParent) {
  Fixture f;
  f.Tap(kCentre + Vec2{100, 10});  // on the label inside Front
  EXPECT_EQ(f.log.front(), "Front:down");
}

TEST(Input, ElementBehindGetsWhatTheFrontOneDoesNotCover) {
  Fixture f;
  // 250 left of the centre is inside Back's 300 but left of Front, which starts at 0.
  f.Tap(kCentre + Vec2{-250, 0});
  EXPECT_EQ(f.log, (std::vector<std::string>{"Back:down", "Back:up", "Back:click"}));
}

TEST(Input, HiddenElementTakesNothing) {
  Fixture f;
  f.front->SetActive(false);
  f.Tap(kCentre + Vec2{100, 0});
  EXPECT_EQ(f.log.front(), "Back:down");
}

TEST(Input, ShapeGetsPressesWhereNoUiIs) {
  Fixture f;
  // A world unit is 100 layout pixels: (140 - 540) / 100 = -4 and (1760 - 960) / 100 = 8. Back
  // ends at x = 240, so no UI element is hit here.
  f.Tap({140, 1760});  // world (-4, 8)
  EXPECT_EQ(f.log, (std::vector<std::string>{"Shape:down", "Shape:up", "Shape:click"}));
}

TEST(Input, ReleaseElsewhereIsNoClick) {
  Fixture f;
  f.Send(InputSystem::EventType::Press, kCentre + Vec2{100, 0});
  // The release is over Back, yet the up goes to Front, which took the press. No Move is sent
  // between them, so no drag begins either.
  f.Send(InputSystem::EventType::Release, kCentre + Vec2{-250, 0});
  EXPECT_EQ(f.log, (std::vector<std::string>{"Front:down", "Front:up"}));
}

TEST(Input, DragBeginsPastTheThresholdAndEndsOnRelease) {
  Fixture f;
  f.Send(InputSystem::EventType::Press, kCentre + Vec2{100, 0});
  // 4 pixels from the press stays under the threshold and logs nothing.
  f.Send(InputSystem::EventType::Move, kCentre + Vec2{104, 0});
  // 30 pixels from the press crosses it: this one move gives both the begin and the first drag.
  f.Send(InputSystem::EventType::Move, kCentre + Vec2{130, 0});
  f.Send(InputSystem::EventType::Move, kCentre + Vec2{160, 0});
  // Still over Front, whose right edge is at 200, but a press that became a drag gives no click.
  // The up comes before the end.
  f.Send(InputSystem::EventType::Release, kCentre + Vec2{160, 0});
  EXPECT_EQ(f.log, (std::vector<std::string>{"Front:down", "Front:begin", "Front:drag", "Front:drag", "Front:up",
                                             "Front:end"}));
}

TEST(Input, ObjectDestroyedWhilePressedIsForgotten) {
  Fixture f;
  f.Send(InputSystem::EventType::Press, kCentre + Vec2{100, 0});
  f.eng.world().Destroy(*f.front);
  // Lets the frame finish so that Front is really freed before the release arrives. Back lies
  // under the same point and must not receive the orphaned up.
  f.eng.Step(1.0f / 60);
  f.Send(InputSystem::EventType::Release, kCentre + Vec2{100, 0});
  EXPECT_EQ(f.log, (std::vector<std::string>{"Front:down"}));
}

TEST(Input, BackIsSeenForOneFrame) {
  Fixture f;
  // Queued like a pointer event: the next step makes it visible and the one after clears it.
  f.eng.input().QueueBack();
  EXPECT_FALSE(f.eng.input().BackPressed()) << "not before the frame that delivers it";
  f.eng.Step(1.0f / 60);
  EXPECT_TRUE(f.eng.input().BackPressed());
  f.eng.Step(1.0f / 60);
  EXPECT_FALSE(f.eng.input().BackPressed());
}

TEST(Input, AMaskKeepsItsHiddenPartFromPresses) {
  // Front reaches past the mask on its left: a press there goes to what shows, the back.
  Fixture f;
  Object& view = f.eng.world().CreateObject("View", f.canvas);
  view.transform().SetAnchoredPosition({150, 0});
  view.transform().SetSizeDelta({100, 300});
  view.AddComponent<RectMask2D>();
  f.front->SetParent(&view, false);
  // Set after the new parent, so it counts from View's centre: 150 - 50 = 100 keeps Front spanning
  // 0 to 200, while the mask shows only 100 to 200. The tap at 150 is in the visible half, the one
  // at 50 in the hidden half.
  f.front->transform().SetAnchoredPosition({-50, 0});
  f.Tap(kCentre + Vec2{150, 0});
  f.Tap(kCentre + Vec2{50, 0});
  EXPECT_EQ(f.log, (std::vector<std::string>{"Front:down", "Front:up", "Front:click", "Back:down", "Back:up",
                                             "Back:click"}));
}

TEST(Input, ACancelledClickStillLetsGo) {
  Fixture f;
  f.Send(InputSystem::EventType::Press, kCentre + Vec2{100, 0});
  // Called between press and release, it drops only the click; Front still gets its up, so a
  // handler that reacted to the down can undo it.
  f.eng.input().CancelClick();
  f.Send(InputSystem::EventType::Release, kCentre + Vec2{100, 0});
  EXPECT_EQ(f.log, (std::vector<std::string>{"Front:down", "Front:up"}));
}
