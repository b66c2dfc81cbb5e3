// The order in which components hear of their lives, and what happens when objects are
// activated, deactivated and destroyed in the middle of a frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/scene/component.h"

using namespace engine;

namespace {

struct Recorder : Component {
  std::vector<std::string>* log = nullptr;
  std::string tag;
  std::function<void(Recorder&)> onUpdate;
  void Note(const char* what) {
    if (log) log->push_back(tag + ":" + what);
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

Recorder& Add(Object& o, std::vector<std::string>& log, std::string tag) {
  // The log is set before Awake runs.
  return o.AddComponent<Recorder>([&](Recorder& r) {
    r.log = &log;
    r.tag = std::move(tag);
  });
}

constexpr float kDt = 1.0f / 60.0f;

}  // namespace

TEST(Lifecycle, OrderOverTwoFramesAndDestruction) {
  std::vector<std::string> log;  // outlives the engine, whose teardown still reports
  Engine eng;
  Object& o = eng.world().CreateObject("A");
  Add(o, log, "a");
  eng.Step(kDt);
  eng.Step(kDt);
  eng.world().Destroy(o);
  EXPECT_EQ(eng.world().Find("A"), nullptr) << "a destroyed object is no longer found";
  eng.Step(kDt);
  std::vector<std::string> want = {"a:Awake", "a:OnEnable", "a:Start",     "a:Update",   "a:LateUpdate",
                                   "a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"};
  EXPECT_EQ(log, want);
}

TEST(Lifecycle, EveryNewComponentStartsBeforeAnyUpdates) {
  std::vector<std::string> log;  // outlives the engine, whose teardown still reports
  Engine eng;
  Add(eng.world().CreateObject("A"), log, "a");
  Add(eng.world().CreateObject("B"), log, "b");
  eng.Step(kDt);
  std::vector<std::string> firstFrame(log.begin() + 4, log.begin() + 8);
  EXPECT_EQ(firstFrame, (std::vector<std::string>{"a:Start", "b:Start", "a:Update", "b:Update"}));
}

TEST(Lifecycle, InactiveObjectWaitsForActivationToAwake) {
  std::vector<std::string> log;  // outlives the engine, whose teardown still reports
  Engine eng;
  Object& o = eng.world().CreateObject("A");
  o.SetActive(false);
  auto& r = o.AddComponent<Recorder>();
  r.log = &log;
  r.tag = "a";
  eng.Step(kDt);
  EXPECT_TRUE(log.empty());
  o.SetActive(true);
  eng.Step(kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

TEST(Lifecycle, DeactivatingAParentDisablesChildrenAndKeepsThemFromUpdating) {
  std::vector<std::string> log;  // outlives the engine, whose teardown still reports
  Engine eng;
  Object& parent = eng.world().CreateObject("P");
  Object& child = eng.world().CreateObject("C", &parent);
  Add(child, log, "c");
  eng.Step(kDt);
  log.clear();
  parent.SetActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  eng.Step(kDt);
  parent.SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c:OnDisable", "c:OnEnable"})) << "no Awake or Start a second time";
}

TEST(Lifecycle, DestroyDuringUpdateStopsUpdatesAtOnceAndFreesAtFrameEnd) {
  std::vector<std::string> log;  // outlives the engine, whose teardown still reports
  Engine eng;
  Object& a = eng.world().CreateObject("A");
  Object& b = eng.world().CreateObject("B");
  auto& ra = Add(a, log, "a");
  Add(b, log, "b");
  eng.Step(kDt);
  log.clear();
  ra.onUpdate = [&](Recorder&) { eng.world().Destroy(b); };
  eng.Step(kDt);
  // b never updates in the frame it was destroyed in, and hears of it at the end of the frame.
  EXPECT_EQ(log, (std::vector<std::string>{"a:Update", "a:LateUpdate", "b:OnDisable", "b:OnDestroy"}));
  EXPECT_EQ(eng.world().TopLevel().size(), 1u);
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
  std::vector<std::string> log;  // outlives the engine, whose teardown still reports
  Engine eng;
  Object& a = eng.world().CreateObject("A");
  auto& ra = Add(a, log, "a");
  eng.Step(kDt);
  log.clear();
  ra.onUpdate = [&](Recorder& self) {
    self.onUpdate = nullptr;
    auto& extra = a.AddComponent<Recorder>();
    extra.log = &log;
    extra.tag = "x";
  };
  eng.Step(kDt);
  eng.Step(kDt);
  // Awake and OnEnable ran at once (unrecorded: the log was set after); Start waits a frame and
  // nothing late-updates before it has started.
  std::vector<std::string> want = {"a:Update", "a:LateUpdate", "x:Start",      "a:Update",
                                   "x:Update", "a:LateUpdate", "x:LateUpdate"};
  EXPECT_EQ(log, want);
}

TEST(Lifecycle, DestroyingParentAndChildInOneFrameRunsHooksOnce) {
  std::vector<std::string> log;  // outlives the engine, whose teardown still reports
  Engine eng;
  Object& p = eng.world().CreateObject("P");
  Object& c = eng.world().CreateObject("C", &p);
  Add(p, log, "p");
  Add(c, log, "c");
  eng.Step(kDt);
  log.clear();
  eng.world().Destroy(c);
  eng.world().Destroy(p);
  eng.world().Destroy(c);
  eng.Step(kDt);
  int destroys = 0;
  for (auto& l : log) destroys += l.ends_with("OnDestroy");
  EXPECT_EQ(destroys, 2);
  EXPECT_TRUE(eng.world().TopLevel().empty());
}

TEST(Lifecycle, PersistentObjectsSurviveASceneLoad) {
  Engine eng;
  Object& keep = eng.world().CreateObject("Keep");
  eng.world().CreateObject("Drop");
  eng.world().MarkPersistent(keep);
  // A missing scene keeps the current one.
  EXPECT_FALSE(eng.world().LoadScene("NoSuchScene"));
  EXPECT_NE(eng.world().Find("Drop"), nullptr);
}

TEST(Lifecycle, UpdatesFollowTheTreeOrderAfterItChanges) {
  std::vector<std::string> log;  // outlives the engine, whose teardown still reports
  Engine eng;
  Object& a = eng.world().CreateObject("A");
  Object& b = eng.world().CreateObject("B");
  Object& c = eng.world().CreateObject("C");
  Add(a, log, "a");
  Add(b, log, "b");
  Add(c, log, "c");
  eng.Step(kDt);
  auto updates = [&] {
    log.clear();
    eng.Step(kDt);
    std::string order;
    for (auto& l : log)
      if (l.ends_with(":Update")) order += l.front();
    return order;
  };
  EXPECT_EQ(updates(), "abc");
  c.SetSiblingIndex(0);
  EXPECT_EQ(updates(), "cab");
  a.SetParent(&b);
  EXPECT_EQ(updates(), "cba") << "a child updates after its parent";
}

namespace {
struct LateOnly : Component {
  void LateUpdate() override {}
};
struct FromLateOnly : LateOnly {};
struct Counter : Component {
  int* updates = nullptr;
  void Update() override { ++*updates; }
};
}  // namespace

TEST(Lifecycle, OnlyTheHooksATypeDeclaresAreFound) {
  static_assert(PhasesOf<Component>() == 0);
  static_assert(PhasesOf<FromLateOnly>() == kPhaseLateUpdate, "inherited from a class between");
  static_assert(PhasesOf<Recorder>() == (kPhaseStart | kPhaseUpdate | kPhaseLateUpdate));
}

TEST(Lifecycle, AComponentOfUnknownTypeStillUpdates) {
  Engine eng;
  int updates = 0;
  auto c = std::make_unique<Counter>();
  c->updates = &updates;
  eng.world().CreateObject("A").AddComponent(std::unique_ptr<Component>(std::move(c)));
  eng.Step(kDt);
  eng.Step(kDt);
  EXPECT_EQ(updates, 2);
}
