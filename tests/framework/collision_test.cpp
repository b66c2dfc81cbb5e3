/*
 * Checks which points the box and circle shapes contain, how a tall screen shrinks them, and which
 * live shape FindCast picks for a point and a layer mask. Place and Box put shapes into an engine
 * made for the test, and most checks need no frame to run first. ManagerGraphic::Colliders is
 * static and outlives those engines, so the last test covers shapes whose engine has gone.
 */
#include <gtest/gtest.h>

#include "framework/collision/shapes.h"
#include "platform/engine/engine.h"

namespace {

// Rotation is in degrees and turns counter-clockwise: at 90, local up points to world left.
struct Pose {
  engine::Vec2 position{0, 0};
  float rotation = 0;
  engine::Vec2 scale{1, 1};
};

// With a parent, the pose is local to it, so the parent's scale also applies to the position.
engine::Object& Place(engine::Engine& eng, const Pose& pose, engine::Object* parent = nullptr) {
  engine::Object& o = eng.world().CreateObject("Target", parent);
  o.transform().SetLocalPosition(pose.position);
  o.transform().SetLocalRotation(pose.rotation);
  o.transform().SetLocalScale({pose.scale.x, pose.scale.y, 1});
  return o;
}

// `layer` is a bit index, matched against the mask as 1u << layer; 31 is the top bit of that mask.
BoxColliderGraphic& Box(engine::Engine& eng, const Pose& pose, engine::Vec2 size, engine::Vec2 offset, int layer = 0) {
  return Place(eng, pose).AddComponent<BoxColliderGraphic>([&](BoxColliderGraphic& b) {
    b.size = size;
    b.offset = offset;
    b.layer = layer;
  });
}

}  // namespace

TEST(BoxColliderGraphic, TurnsAndScalesWithItsObject) {
  struct Case {
    const char* what;
    Pose pose;
    engine::Vec2 size, offset, point;
    bool inside;
  };
  // Without an offset the box is centred on its object: at (1, 1) with size (2, 1) it spans x 0 to
  // 2 and y 0.5 to 1.5. The turned rows move the centre by 0.5 along local up to (0.5, 1), and the
  // swapped sides then span x 0 to 1 and y 0 to 2. In the scaled offset row the height is 2 and
  // the lift 1 * 2, so y runs from 1 to 3.
  const Case cases[] = {
      {"plain, inside", {{1, 1}}, {2, 1}, {0, 0}, {1.9f, 1.4f}, true},
      {"plain, right of it", {{1, 1}}, {2, 1}, {0, 0}, {2.1f, 1}, false},
      {"plain, above it", {{1, 1}}, {2, 1}, {0, 0}, {1, 1.6f}, false},
      {"offset.x is not applied", {{0, 0}}, {2, 2}, {5, 0}, {0.9f, 0}, true},
      {"offset.x is not applied, far side", {{0, 0}}, {2, 2}, {5, 0}, {4.5f, 0}, false},
      {"offset.y lifts the box", {{0, 0}}, {2, 1}, {0, 0.5f}, {0, 0.9f}, true},
      {"offset.y lifts the box off the bottom", {{0, 0}}, {2, 1}, {0, 0.5f}, {0, -0.1f}, false},
      // Turned 90 degrees, the lifted box reaches out to the left of its position.
      {"turned, local up is world left", {{1, 1}, 90}, {2, 1}, {0, 0.5f}, {0.25f, 1}, true},
      {"turned, not to the right", {{1, 1}, 90}, {2, 1}, {0, 0.5f}, {1.75f, 1}, false},
      {"turned, its width runs up", {{1, 1}, 90}, {2, 1}, {0, 0.5f}, {0.5f, 1.9f}, true},
      {"turned, less tall than wide", {{1, 1}, 90}, {2, 1}, {0, 0.5f}, {-0.1f, 1}, false},
      {"scaled", {{0, 0}, 0, {2, 3}}, {1, 1}, {0, 0}, {0.95f, 1.45f}, true},
      {"scaled, beyond", {{0, 0}, 0, {2, 3}}, {1, 1}, {0, 0}, {1.05f, 0}, false},
      {"mirrored counts as its size", {{0, 0}, 0, {-2, 3}}, {1, 1}, {0, 0}, {0.95f, -1.45f}, true},
      {"scaled offset", {{0, 0}, 0, {1, 2}}, {1, 1}, {0, 1}, {0, 2.9f}, true},
      // A mirrored box (the cat facing right) still stands on its feet: mirroring is no half turn.
      {"mirrored, lifted box above", {{0, 0}, 0, {-1, 1}}, {2, 1}, {0, 0.5f}, {0.5f, 0.9f}, true},
      {"mirrored, nothing below", {{0, 0}, 0, {-1, 1}}, {2, 1}, {0, 0.5f}, {0.5f, -0.4f}, false},
  };
  for (const Case& c : cases) {
    engine::Engine eng;
    auto& box = Box(eng, c.pose, c.size, c.offset);
    EXPECT_EQ(box.Result(c.point), c.inside) << c.what;
  }
}

TEST(BoxColliderGraphic, SizedInLayoutPixelsUnderACanvasScale) {
  engine::Engine eng;
  // At a scale of 0.01 the child at 100 sits at world x = 1, and its 200 by 100 box becomes 2 by
  // 1: x from 0 to 2, y from -0.5 to 0.5.
  engine::Object& canvas = Place(eng, {{0, 0}, 0, {0.01f, 0.01f}});
  engine::Object& target = Place(eng, {{100, 0}}, &canvas);
  auto& box = target.AddComponent<BoxColliderGraphic>([](BoxColliderGraphic& b) { b.size = {200, 100}; });
  EXPECT_TRUE(box.Result({1.95f, 0.45f}));
  EXPECT_FALSE(box.Result({2.05f, 0}));
  EXPECT_FALSE(box.Result({1, 0.55f}));
}

TEST(CircleColliderGraphic, TakesTheLargerScaleAndIgnoresRotation) {
  engine::Engine eng;
  // The larger scale, 2, gives a world radius of 1 in both directions; an ellipse would leave out
  // (0, 1). Points on the edge count as inside. (0.7, 0.7) is 0.99 away and inside, (0.75, 0.75)
  // is 1.06 away and outside.
  auto& circle = Place(eng, {{0, 0}, 30, {2, 1}}).AddComponent<CircleColliderGraphic>();
  for (engine::Vec2 p : {engine::Vec2{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {0.7f, 0.7f}})
    EXPECT_TRUE(circle.Result(p)) << p.x << "," << p.y;
  for (engine::Vec2 p : {engine::Vec2{1.05f, 0}, {0, -1.05f}, {0.75f, 0.75f}})
    EXPECT_FALSE(circle.Result(p)) << p.x << "," << p.y;
}

TEST(CircleColliderGraphic, OffsetIsScaled) {
  engine::Engine eng;
  // Each axis of the offset takes its own scale: the centre is (1 + 1 * 2, 0 + 1 * 1) = (3, 1).
  // The object's own position, (1, 0), is then well outside the circle.
  auto& circle = Place(eng, {{1, 0}, 0, {2, 1}}).AddComponent<CircleColliderGraphic>([](CircleColliderGraphic& c) {
    c.offset = {1, 1};
  });
  EXPECT_TRUE(circle.Result({3, 1}));
  EXPECT_TRUE(circle.Result({3.9f, 1}));
  EXPECT_FALSE(circle.Result({1, 0}));
}

TEST(ColliderGraphic, ATallScreenShrinksEachShapeOnce) {
  engine::Engine eng;
  auto& box = Box(eng, {}, {3, 3}, {0, 1.5f});
  auto& circle = Place(eng, {}).AddComponent<CircleColliderGraphic>([](CircleColliderGraphic& c) {
    c.radius = 0.75f;
    c.offset = {3, 1.5f};
  });
  // The second pass must do nothing: 3 / 1.5 = 2, but dividing again would give 1.33.
  for (int i = 0; i < 2; ++i) {
    box.ApplyTallScreen(1.5f);
    circle.ApplyTallScreen(1.5f);
  }
  EXPECT_NEAR(box.size.x, 2, 1e-5f);
  EXPECT_NEAR(box.size.y, 2, 1e-5f);
  EXPECT_NEAR(box.offset.y, 1, 1e-5f);
  EXPECT_NEAR(circle.radius, 0.5f, 1e-5f);
  EXPECT_NEAR(circle.offset.x, 2, 1e-5f);
  EXPECT_NEAR(circle.offset.y, 1, 1e-5f);
  // The box spanned y 0 to 3 before and spans 0 to 2 now, so 2.1 has dropped out.
  EXPECT_FALSE(box.Result({0, 2.1f})) << "the box itself got smaller";
}

TEST(ColliderGraphic, AScreenNoTallerThanTheLayoutChangesNothing) {
  engine::Engine eng;
  auto& box = Box(eng, {}, {3, 3}, {0, 1.5f});
  box.ApplyTallScreen(1.0f);
  // Dividing by 0.8 would grow the box to 3.75, so ratios below 1 have to be ignored.
  box.ApplyTallScreen(0.8f);
  EXPECT_EQ(box.size, (engine::Vec2{3, 3}));
  eng.Step(1.0f / 60);  // its first frame fits it to this layout-sized screen
  EXPECT_EQ(box.size, (engine::Vec2{3, 3}));
}

TEST(FindCast, AMaskWithoutTheLayerNeverFindsTheShape) {
  engine::Engine eng;
  auto& mouth = Box(eng, {}, {10, 10}, {}, 3);
  EXPECT_EQ(PhysicGraphic::FindCast({0, 0}, ~(1u << 3)), nullptr);
  EXPECT_EQ(PhysicGraphic::FindCast({0, 0}, 1u << 3), &mouth);
  EXPECT_EQ(PhysicGraphic::FindCast({6, 0}, 1u << 3), nullptr) << "outside";
  // Both boxes cover the origin, so the mask alone decides which is found. Layer 31 needs the
  // unsigned shift.
  auto& top = Box(eng, {}, {10, 10}, {}, 31);
  EXPECT_EQ(PhysicGraphic::FindCast({0, 0}, 1u << 31), &top);
  EXPECT_EQ(PhysicGraphic::FindCast({0, 0}, 0), nullptr);
}

TEST(FindCast, TheShapeLiveFirstWinsUntilItIsHiddenAndShownAgain) {
  engine::Engine eng;
  auto& first = Box(eng, {}, {2, 2}, {}, 1);
  auto& second = Box(eng, {}, {2, 2}, {}, 1);
  EXPECT_EQ(PhysicGraphic::FindCast({0, 0}, 1u << 1), &first);
  // Hiding takes the shape out of the search at once, with no frame between, and showing it again
  // puts it behind the others.
  first.gameObject().SetActive(false);
  EXPECT_EQ(PhysicGraphic::FindCast({0, 0}, 1u << 1), &second);
  first.gameObject().SetActive(true);
  EXPECT_EQ(PhysicGraphic::FindCast({0, 0}, 1u << 1), &second) << "it came back last";
  // A destroyed shape must not be found even before the next frame. The step below then leaves one
  // entry in the list.
  eng.world().Destroy(second.gameObject());
  EXPECT_EQ(PhysicGraphic::FindCast({0, 0}, 1u << 1), &first);
  eng.Step(1.0f / 60);
  EXPECT_EQ(ManagerGraphic::Colliders.size(), 1u);
}

TEST(FindCast, ShapesOfAnEndedRunAreNotFound) {
  {
    engine::Engine eng;
    Box(eng, {}, {2, 2}, {}, 0);
  }
  // Under ASan a shape kept as a bare pointer would be read after its free here.
  EXPECT_EQ(PhysicGraphic::FindCast({0, 0}, ~0u), nullptr);
  // The list is static, so what is left in it would carry over into later tests of the same
  // process.
  ManagerGraphic::Colliders.clear();
}
