// Handles to objects and components answer null once their target is gone, and nothing that
// outlives a frame (a tween, a delayed call, a routine, a kept callback) reaches freed memory
// when its object is destroyed or its scene unloaded. Run under ASan, a stray access fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/engine/engine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

EngineSettings FixtureSettings() {
  EngineSettings s;
  s.assetDir = (std::filesystem::path(__FILE__).parent_path() / "fixtures").string();
  return s;
}

void RunFor(Engine& eng, float seconds) {
  for (int i = 0, n = int(seconds / kDt + 0.5f); i < n; ++i) eng.Step(kDt);
}

// What the pending work acts on. Every touch reads and writes its memory.
struct Victim : Component {
  int* touches = nullptr;
  float value = 0;
  void Touch() { ++*touches; }
  Routine TouchEveryFrame() {
    for (;;) {
      co_await NextFrame{};
      Touch();
    }
  }
};

// A persistent component that calls what it was given every frame, as a run-wide manager
// calls the listeners scenes hand it.
struct Keeper : Component {
  std::function<void()> callback;
  void Update() override {
    if (callback) callback();
  }
};

// The ways work can be left pending on the victim.
struct PendingCase {
  const char* name;
  std::function<void(Engine&, Victim&, Keeper&)> arm;
};

const PendingCase kPending[] = {
    {"tween_aimed_at_it",
     [](Engine& eng, Victim& v, Keeper&) {
       Victim* raw = &v;
       eng.tweens()
           .To<float>([raw] { return raw->value; }, [raw](float x) { raw->value = x, raw->Touch(); }, 1.0f, 2.0f)
           .SetTarget(&v);
     }},
    {"tween_through_a_handle",
     [](Engine& eng, Victim& v, Keeper&) {
       eng.tweens().To<float>([] { return 0.0f; }, WhileAlive(Ref<Victim>(v), [](Victim& t, float) { t.Touch(); }),
                              1.0f, 2.0f);
     }},
    {"delayed_call",
     [](Engine& eng, Victim& v, Keeper&) {
       eng.tweens().DelayedCall(0.5f, WhileAlive(Ref<Victim>(v), [](Victim& t) { t.Touch(); }));
     }},
    {"its_own_routine", [](Engine&, Victim& v, Keeper&) { v.StartRoutine(v.TouchEveryFrame()); }},
    {"routine_of_another_object",
     [](Engine&, Victim& v, Keeper& k) {
       auto watch = [](Ref<Victim> ref) -> Routine {
         for (;;) {
           co_await NextFrame{};
           if (Victim* t = ref.Get()) t->Touch();
         }
       };
       k.StartRoutine(watch(Ref<Victim>(v)));
     }},
    {"callback_kept_elsewhere",
     [](Engine&, Victim& v, Keeper& k) { k.callback = WhileAlive(Ref<Victim>(v), [](Victim& t) { t.Touch(); }); }},
};

// How the victim goes.
enum class Ending { Destroyed, SceneUnloaded };

class PendingWork : public ::testing::TestWithParam<std::tuple<PendingCase, Ending>> {};

TEST_P(PendingWork, NothingReachesTheVictimOnceItIsGone) {
  const auto& [c, ending] = GetParam();
  Engine eng(FixtureSettings());
  int touches = 0;
  Object& holder = eng.world().CreateObject("Holder");
  auto& keeper = holder.AddComponent<Keeper>();
  eng.world().MarkPersistent(holder);
  Object& target = eng.world().CreateObject("Target");
  auto& victim = target.AddComponent<Victim>();
  victim.touches = &touches;
  c.arm(eng, victim, keeper);
  eng.Step(kDt);
  Ref<Victim> ref(victim);

  if (ending == Ending::Destroyed) eng.world().Destroy(target);
  else ASSERT_TRUE(eng.world().LoadScene("Sample"));
  EXPECT_FALSE(ref.IsValid()) << "the handle is empty from the moment the victim is marked";
  eng.Step(kDt);  // frees it
  int atEnd = touches;
  RunFor(eng, 3.0f);
  EXPECT_EQ(touches, atEnd) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Table, PendingWork,
                         ::testing::Combine(::testing::ValuesIn(kPending),
                                            ::testing::Values(Ending::Destroyed, Ending::SceneUnloaded)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == Ending::Destroyed ? "_destroyed" : "_unloaded");
                         });

TEST(Ref, NamesItsTargetUntilItIsMarkedAndNeverAReusedSlot) {
  Engine eng;
  Object& a = eng.world().CreateObject("A");
  auto& v = a.AddComponent<Victim>();
  Ref<Object> objectRef(a);
  Ref<Victim> componentRef(v);
  Ref<Component> baseRef(v);
  EXPECT_EQ(objectRef.Get(), &a);
  EXPECT_EQ(componentRef.Get(), &v);
  EXPECT_EQ(baseRef.Get(), &v);
  EXPECT_FALSE(Ref<Object>().IsValid());

  eng.world().Destroy(v);
  EXPECT_EQ(componentRef.Get(), nullptr) << "a destroyed component is gone at once";
  EXPECT_EQ(objectRef.Get(), &a) << "its object is not";
  eng.world().Destroy(a);
  EXPECT_EQ(objectRef.Get(), nullptr);
  eng.Step(kDt);

  // New objects take the freed slots; the old handles must not name them.
  for (int i = 0; i < 4; ++i) eng.world().CreateObject("New").AddComponent<Victim>();
  EXPECT_EQ(objectRef.Get(), nullptr);
  EXPECT_EQ(componentRef.Get(), nullptr);
}

TEST(Ref, ChildrenAndComponentsGoWithTheirObject) {
  Engine eng;
  Object& parent = eng.world().CreateObject("P");
  Object& child = eng.world().CreateObject("C", &parent);
  Ref<Victim> onChild(child.AddComponent<Victim>());
  Ref<Object> childRef(child);
  eng.world().Destroy(parent);
  EXPECT_FALSE(onChild.IsValid());
  EXPECT_FALSE(childRef.IsValid());
}

TEST(Ref, AHandleThatOutlivesItsEngineIsEmpty) {
  Ref<Object> kept;
  {
    Engine eng;
    kept = eng.world().CreateObject("A");
    EXPECT_TRUE(kept.IsValid());
  }
  EXPECT_EQ(kept.Get(), nullptr);
}

TEST(Ref, ObjectIdsAreUniqueEvenWhenSlotsAreReused) {
  Engine eng;
  Object& a = eng.world().CreateObject("A");
  std::uint64_t first = a.Id();
  eng.world().Destroy(a);
  eng.Step(kDt);
  EXPECT_NE(eng.world().CreateObject("B").Id(), first);
}

}  // namespace
