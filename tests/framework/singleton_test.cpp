/*
 * Pins down when a singleton component's static Instance is set, replaced and cleared. Singleton
 * registers as the component is added, SingletonLate only in the first Step, and both are cleared
 * when the registered object or its engine goes. Instance is shared by the whole process, so the
 * tests rely on each engine's teardown to leave it null for the next. The last test is apart from
 * this and checks that Yield hands out one shared wait per time.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "framework/singleton.h"
#include "framework/yield.h"
#include "platform/engine/engine.h"

namespace {
struct Early : Singleton<Early> {};
struct Late : SingletonLate<Late> {
  bool sawEarlyAtStart = false;
  void Start() override {
    // Registers first, so that Instance is set for the rest of this Start.
    SingletonLate<Late>::Start();
    sawEarlyAtStart = Early::Instance != nullptr;
  }
};
// Own steps that never call the base's: the world registers and clears all the same.
struct Forgetful : Singleton<Forgetful> {
  bool sawSelfAtAwake = false;
  void Awake() override { sawSelfAtAwake = Instance == this; }
  void OnDestroy() override {}
};
struct ForgetfulLate : SingletonLate<ForgetfulLate> {
  bool sawSelfAtStart = false;
  void Start() override { sawSelfAtStart = Instance == this; }
  void OnDestroy() override {}
};
}  // namespace

TEST(Singleton, SubclassesThatSkipTheBaseStillRegisterAndClear) {
  engine::Engine eng;
  engine::Object& o = eng.world().CreateObject("F");
  auto& early = o.AddComponent<Forgetful>();
  auto& late = o.AddComponent<ForgetfulLate>();
  EXPECT_TRUE(early.sawSelfAtAwake) << "set before Awake runs";
  EXPECT_EQ(ForgetfulLate::Instance, nullptr);
  eng.Step(1.0f / 60);
  EXPECT_TRUE(late.sawSelfAtStart) << "set before Start runs";
  EXPECT_EQ(ForgetfulLate::Instance, &late);
  eng.world().Destroy(o);
  // Destroyed objects go at the end of a frame, so a Step has to pass before Instance is checked.
  eng.Step(1.0f / 60);
  EXPECT_EQ(Forgetful::Instance, nullptr);
  EXPECT_EQ(ForgetfulLate::Instance, nullptr);
}

TEST(Singleton, LastCreatedWinsAndOnlyItsOwnEndClearsIt) {
  engine::Engine eng;
  auto& a = eng.world().CreateObject("A").AddComponent<Early>();
  EXPECT_EQ(Early::Instance, &a);
  auto& b = eng.world().CreateObject("B").AddComponent<Early>();
  EXPECT_EQ(Early::Instance, &b);
  eng.world().Destroy(a.gameObject());
  eng.Step(1.0f / 60);
  // The end of `a` must compare Instance with itself before clearing, or it would wipe out the
  // newer `b`.
  EXPECT_EQ(Early::Instance, &b);
  eng.world().Destroy(b.gameObject());
  eng.Step(1.0f / 60);
  EXPECT_EQ(Early::Instance, nullptr);
}

TEST(Singleton, TheNextScenesOwnStayAfterTheOldScenesGo) {
  // The old scene's objects go at the end of the frame that built the next scene's.
  const auto dir = std::filesystem::temp_directory_path() / ("purr-singletons-" + std::to_string(::getpid()));
  // The process id in the folder's name keeps test processes running side by side from sharing or
  // removing each other's scenes.
  std::filesystem::create_directories(dir / "scenes");
  for (const char* name : {"A", "B"})
    std::ofstream(dir / "scenes" / (std::string(name) + ".json"))
        << R"({"objects": [{"name": "Holder", "components": [{"type": "Early"}, {"type": "Late"}]}]})";
  engine::EngineSettings settings;
  settings.assetDir = dir.string();
  engine::Engine eng(settings);
  // The scene files name their components by these strings, so both types are registered before
  // the first load.
  eng.registry().Register<Early>("Early");
  eng.registry().Register<Late>("Late");
  ASSERT_TRUE(eng.world().LoadScene("A"));
  eng.Step(1.0f / 60);
  Early* first = Early::Instance;
  ASSERT_TRUE(eng.world().LoadScene("B"));
  eng.Step(1.0f / 60);
  ASSERT_NE(Early::Instance, nullptr);
  // Only the addresses are compared, as `first` is gone by now. The new component was made while
  // the old one still lived, so the two cannot share an address.
  EXPECT_NE(Early::Instance, first);
  EXPECT_EQ(&Early::Instance->gameObject(), eng.world().Find("Holder"));
  ASSERT_NE(Late::Instance, nullptr);
  EXPECT_EQ(&Late::Instance->gameObject(), eng.world().Find("Holder"));
  std::filesystem::remove_all(dir);
}

TEST(Singleton, ASceneLoadedOverAnotherKeepsItsOwn) {
  // The new scene wakes before the old one is torn down at the end of the frame.
  engine::Engine eng;
  eng.world().CreateObject("Old").AddComponent<Early>();
  ASSERT_TRUE(eng.world().LoadScene("CatShowcase"));
  auto& fresh = eng.world().CreateObject("New").AddComponent<Early>();
  eng.Step(1.0f / 60);
  EXPECT_EQ(Early::Instance, &fresh);
}

TEST(Singleton, LateRegistersAtTheFirstFrame) {
  engine::Engine eng;
  auto& late = eng.world().CreateObject("L").AddComponent<Late>();
  eng.world().CreateObject("E").AddComponent<Early>();
  // Late is added before Early yet sees it in Start, because Early registers at once and Late
  // waits for the frame.
  EXPECT_EQ(Late::Instance, nullptr);
  eng.Step(1.0f / 60);
  EXPECT_EQ(Late::Instance, &late);
  EXPECT_TRUE(late.sawEarlyAtStart);
}

TEST(Singleton, EngineTeardownClearsInstances) {
  {
    // The inner scope ends the engine before the check, while the static Instance lives on.
    engine::Engine eng;
    eng.world().CreateObject("A").AddComponent<Early>();
  }
  EXPECT_EQ(Early::Instance, nullptr);
}

TEST(Singleton, CurrentIsTheRegisteredOneAndNoneFailsNamingTheTypeAndTheScene) {
  engine::Engine eng;
  auto& early = eng.world().CreateObject("E").AddComponent<Early>();
  EXPECT_EQ(&Early::Current(), &early);
  EXPECT_TRUE(eng.world().LoadScene("CatShowcase"));
  eng.Step(1.0f / 60);
  // The Step above has removed the old scene's Early. A death test runs its statement in a child
  // process, so the second one can still run.
  EXPECT_DEATH(Early::Current(), "Early is missing in scene CatShowcase");
  EXPECT_DEATH(Late::Current(), "Late .*is missing in scene CatShowcase");
}

TEST(Yield, SameTimeGivesTheSameWait) {
  const auto& a = Yield::GetTime(0.75f);
  const auto& b = Yield::GetTime(0.75f);
  EXPECT_EQ(&a, &b);
  EXPECT_NE(&a, &Yield::GetTime(0.5f));
  // Read after a different wait was asked for, so the reference must outlive later calls to
  // GetTime.
  EXPECT_FLOAT_EQ(a.seconds, 0.75f);
}
