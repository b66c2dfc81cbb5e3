/*
 * Checks the object tween helpers on a fresh engine for each row of one table. A row pairs a
 * function that starts a tween with one that reads the tweened value back, so both tests walk the
 * same rows and a new helper needs only a new row. MakeTarget has to build the object, since the
 * image and group rows dereference the components it adds.
 */
#include "framework/object_tweens.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/engine.h"

namespace {

// Rounds to whole frames: 0.6 s gives int(36.5) = 36 steps, even if the product falls a hair short
// of 36.
void RunFor(engine::Engine& eng, float seconds) {
  for (int i = 0, n = int(seconds * 60 + 0.5f); i < n; ++i) eng.Step(1.0f / 60);
}

// Each helper moves its value from 0 to 10 over one second; `read` finds the value on the object.
struct Case {
  const char* what;
  std::function<engine::TweenHandle(engine::Object&)> start;
  std::function<float(engine::Object&)> read;
};

const engine::Ease kLinear = engine::Ease::Linear;

const Case kCases[] = {
    {"anchored position", [](engine::Object& o) { return TweenAnchoredPosition(o, {10, 0}, 1, kLinear); },
     [](engine::Object& o) { return o.transform().AnchoredPosition().x; }},
    {"local rotation", [](engine::Object& o) { return TweenLocalRotation(o, 10, 1, kLinear); },
     [](engine::Object& o) { return o.transform().LocalRotation(); }},
    {"image alpha", [](engine::Object& o) { return TweenImageAlpha(*o.GetComponent<engine::Image>(), 10, 1, kLinear); },
     [](engine::Object& o) { return o.GetComponent<engine::Image>()->color.a; }},
    {"image fill", [](engine::Object& o) { return TweenImageFill(*o.GetComponent<engine::Image>(), 10, 1, kLinear); },
     [](engine::Object& o) { return o.GetComponent<engine::Image>()->fillAmount; }},
    {"group alpha",
     [](engine::Object& o) { return TweenGroupAlpha(*o.GetComponent<engine::CanvasGroup>(), 10, 1, kLinear); },
     [](engine::Object& o) { return o.GetComponent<engine::CanvasGroup>()->alpha; }},
};

engine::Object& MakeTarget(engine::Engine& eng) {
  engine::Object& o = eng.world().CreateObject("Target");
  o.AddComponent<engine::Image>([](engine::Image& i) {
    i.color.a = 0;
    i.fillAmount = 0;
  });
  o.AddComponent<engine::CanvasGroup>([](engine::CanvasGroup& g) { g.alpha = 0; });
  return o;
}

}  // namespace

TEST(ObjectTweens, EachHelperMovesItsValueToTheEnd) {
  for (const Case& c : kCases) {
    engine::Engine eng;
    engine::Object& o = MakeTarget(eng);
    c.start(o);
    RunFor(eng, 0.5f);
    // One frame moves the value by 10 / 60, about 0.17, so 0.2 forgives being a single frame off.
    EXPECT_NEAR(c.read(o), 5, 0.2f) << c.what;
    // 0.5 + 0.6 s runs past the one-second tween, so the end value must be exact.
    RunFor(eng, 0.6f);
    EXPECT_FLOAT_EQ(c.read(o), 10) << c.what;
  }
}

// A component's tween is aimed at its object: it ends with the object and never runs its
// completion into what is gone (ASan fails a write into the freed object).
TEST(ObjectTweens, ATweenEndsWithItsObjectWithoutCompleting) {
  for (const Case& c : kCases) {
    engine::Engine eng;
    engine::Object& o = MakeTarget(eng);
    bool completed = false;
    engine::TweenHandle t = c.start(o).OnComplete([&] { completed = true; });
    RunFor(eng, 0.5f);
    eng.world().Destroy(o);
    // This reaches 1.5 s in all, past the moment a surviving tween would have completed.
    RunFor(eng, 1.0f);
    EXPECT_FALSE(t.IsActive()) << c.what;
    EXPECT_FALSE(completed) << c.what;
  }
}
