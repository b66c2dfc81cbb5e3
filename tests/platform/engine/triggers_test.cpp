// Trigger shapes report begin, stay and end to both objects, follow their transforms, and
// answer point queries top-most first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/scene/physics/collider2d.h"

using namespace engine;

namespace {

// Writes its own object's name, the event and the other object's tag, so a line shows who was told
// and about whom. The log belongs to the test and must be set before the first contact, since Say
// does not check it.
struct Reporter : Component {
  std::vector<std::string>* log = nullptr;
  void Say(const char* what, Collider2D& other) { log->push_back(gameObject().name + " " + what + " " + other.gameObject().tag); }
  void OnTriggerEnter2D(Collider2D& o) override { Say("enter", o); }
  void OnTriggerStay2D(Collider2D& o) override { Say("stay", o); }
  void OnTriggerExit2D(Collider2D& o) override { Say("exit", o); }
};

void Step(Engine& eng, int frames = 1) {
  for (int i = 0; i < frames; ++i) eng.Step(0.02f);  // one fixed step a frame
}

}  // namespace

TEST(Triggers, BeginStayEndOnBothSides) {
  std::vector<std::string> log;
  Engine eng;
  Object& food = eng.world().CreateObject("Food");
  food.tag = "Food";
  food.AddComponent<CircleCollider2D>().radius = 0.5f;
  food.AddComponent<Reporter>().log = &log;
  Object& mouth = eng.world().CreateObject("Mouth");
  mouth.tag = "Mouth";
  // The box spans x from 2.5 to 3.5 and the circle at the origin ends at 0.5, so the first two
  // steps have nothing to report.
  mouth.transform().SetLocalPosition({3, 0, 0});
  mouth.AddComponent<BoxCollider2D>().size = {1, 1};
  mouth.AddComponent<Reporter>().log = &log;
  Step(eng, 2);
  EXPECT_TRUE(log.empty());
  food.transform().SetLocalPosition({2.2f, 0, 0});  // circle edge at 2.7 reaches the box at 2.5
  Step(eng);
  // Comparing the whole list also fixes the order, with Food told before Mouth, and shows that the
  // step which reports enter reports no stay.
  EXPECT_EQ(log, (std::vector<std::string>{"Food enter Mouth", "Mouth enter Food"}));
  log.clear();
  Step(eng);
  EXPECT_EQ(log, (std::vector<std::string>{"Food stay Mouth", "Mouth stay Food"}));
  log.clear();
  food.transform().SetLocalPosition({0, 0, 0});
  Step(eng);
  EXPECT_EQ(log, (std::vector<std::string>{"Food exit Mouth", "Mouth exit Food"}));
}

TEST(Triggers, RotatedBoxesUseTheirRealShape) {
  Engine eng;
  Object& a = eng.world().CreateObject("A");
  a.AddComponent<BoxCollider2D>().size = {4, 0.2f};
  // The turned bar lies along y = x, 2 units long to either side and 0.1 thick to either side.
  // (1.5, 0) is about 1.06 away from that line, while (1, 1) is on it, 1.41 from the centre. No
  // step runs in between, so the query must use the transform as it now stands.
  a.transform().SetLocalRotation(45);
  // (1.5, 0) is inside the unrotated bar but outside the rotated one; (1, 1) the other way round.
  EXPECT_EQ(eng.physics().OverlapPoint({1.5f, 0}), nullptr);
  EXPECT_NE(eng.physics().OverlapPoint({1, 1}), nullptr);
}

TEST(Triggers, PointQueryPrefersTheLaterShapeAndSkipsInactiveOnes) {
  Engine eng;
  Object& under = eng.world().CreateObject("Under");
  under.AddComponent<CircleCollider2D>().radius = 1;
  Object& over = eng.world().CreateObject("Over");
  over.AddComponent<CircleCollider2D>().radius = 1;
  EXPECT_EQ(&eng.physics().OverlapPoint({0, 0})->gameObject(), &over);
  // Both circles contain the origin, so hiding the upper one must uncover the lower one, again
  // without a step.
  over.SetActive(false);
  EXPECT_EQ(&eng.physics().OverlapPoint({0, 0})->gameObject(), &under);
}

TEST(Triggers, DestroyingAShapeMidContactIsSafe) {
  std::vector<std::string> log;
  Engine eng;
  Object& a = eng.world().CreateObject("A");
  a.AddComponent<CircleCollider2D>();
  a.AddComponent<Reporter>().log = &log;
  Object& b = eng.world().CreateObject("B");
  b.AddComponent<CircleCollider2D>();
  Step(eng, 2);
  eng.world().Destroy(b);
  Step(eng, 3);  // under ASan: no report may touch the freed shape
  // B was given no tag, so the line ends right after the space.
  EXPECT_EQ(log.front(), "A enter ");
}
