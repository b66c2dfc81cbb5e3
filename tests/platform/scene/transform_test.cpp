/*
 * Builds small parent and child pairs in a fresh engine and checks the world rotation and position
 * that come out of their local values. The difficult input is a negative x scale, which mirrors an
 * object and must not be mistaken for a turn, neither when rotation is read down a chain nor when
 * an object changes parent.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"

using engine::Engine;
using engine::Object;

TEST(Transform, WorldRotationIsTheSumUpTheChainWhateverTheMirroring) {
  struct Case {
    const char* what;
    float parentRotation, parentScaleX, childRotation, expected;
  };
  // Expected is parent plus child rotation, brought back into one turn: 300 + 120 = 420 becomes
  // 60. An angle read from the mirrored x axis, which points to (-1, 0), would give 180 instead of
  // 0 in the third case.
  const Case cases[] = {
      {"plain", 0, 1, 30, 30},
      {"turned parent", 90, 1, 30, 120},
      {"mirrored, not turned", 0, -1, 0, 0},
      {"mirrored and turned", 45, -1, 10, 55},
      {"wraps past a whole turn", 300, 1, 120, 60},
  };
  for (const Case& c : cases) {
    Engine eng;
    Object& parent = eng.world().CreateObject("Parent");
    parent.transform().SetLocalRotation(c.parentRotation);
    parent.transform().SetLocalScale({c.parentScaleX, 1, 1});
    Object& child = eng.world().CreateObject("Child", &parent);
    child.transform().SetLocalRotation(c.childRotation);
    EXPECT_NEAR(child.transform().Rotation(), c.expected, 1e-3f) << c.what;
  }
}

TEST(Transform, AMirroredObjectMovedUnderAnotherParentKeepsItsPlaceAndIsNotTurned) {
  Engine eng;
  Object& room = eng.world().CreateObject("Room");
  Object& other = eng.world().CreateObject("Other");
  other.transform().SetLocalPosition({3, 1, 0});
  Object& cat = eng.world().CreateObject("Cat", &room);
  cat.transform().SetLocalPosition({2, -1, 0});
  // Facing right: the art is mirrored.
  cat.transform().SetLocalScale({-1, 1, 1});
  // The world place (2, -1) has to survive, so under a parent at (3, 1) the local position must
  // become (-1, -2).
  cat.SetParent(&other, true);
  EXPECT_NEAR(cat.transform().Rotation(), 0, 1e-4f);
  EXPECT_NEAR(cat.transform().LocalRotation(), 0, 1e-4f);
  EXPECT_NEAR(cat.transform().Position().x, 2, 1e-4f);
  EXPECT_NEAR(cat.transform().Position().y, -1, 1e-4f);
}
