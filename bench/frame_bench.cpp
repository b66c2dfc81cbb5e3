// The cost of one engine frame: a scene of 500 objects (UI images under a canvas, some with
// trigger shapes and a component that updates) with 100 running tweens.
#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"
#include "platform/scene/physics/collider2d.h"
#include "platform/scene/ui/canvas.h"
#include "platform/scene/ui/image.h"

namespace {

// Reads its rotation back and writes it one degree on in each frame, so every object that carries
// it has a changed transform each step. BuildScene gives it to 125 of the 500 objects.
struct Spinner : engine::Component {
  void Update() override { transform().SetLocalRotation(transform().LocalRotation() + 1.0f); }
};

void BuildScene(engine::Engine& eng) {
  engine::Object& canvas = eng.world().CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  for (int i = 0; i < 500; ++i) {
    // Every tenth object is a group under the canvas, and the nine after it look their group up by
    // path: 37 / 10 * 10 is 30, so Item37 goes under Canvas/Group30, which the rising loop has
    // already made.
    engine::Object* parent = i % 10 == 0 ? &canvas : eng.world().Find("Canvas/Group" + std::to_string(i / 10 * 10));
    engine::Object& o =
        eng.world().CreateObject(i % 10 == 0 ? "Group" + std::to_string(i) : "Item" + std::to_string(i), parent);
    o.transform().SetAnchoredPosition({float(i % 20) * 50 - 500, float(i / 20) * 70 - 900});
    o.transform().SetSizeDelta({40, 40});
    o.AddComponent<engine::Image>();
    if (i % 5 == 0) o.AddComponent<engine::BoxCollider2D>().size = {40, 40};
    if (i % 4 == 0) o.AddComponent<Spinner>();
    if (i < 100) {
      auto* t = &o.transform();
      // Both lambdas hold the raw transform pointer, so the object must outlive its tween.
      eng.tweens()
          .To<engine::Vec2>([t] { return t->AnchoredPosition(); }, [t](engine::Vec2 v) { t->SetAnchoredPosition(v); },
                            engine::Vec2{0, 0}, 1000.0f)
          .SetLoops(-1, engine::LoopType::Yoyo)
          .SetTarget(&o);
    }
  }
}

void BM_Frame500Objects100Tweens(benchmark::State& state) {
  engine::Engine eng;
  BuildScene(eng);
  // One untimed step keeps first-frame work out of the measurement.
  eng.Step(1.0f / 60);
  for (auto _ : state) eng.Step(1.0f / 60);
  state.SetLabel("500 objects, 100 tweens, 100 shapes");
}
BENCHMARK(BM_Frame500Objects100Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
