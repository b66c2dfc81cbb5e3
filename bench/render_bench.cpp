// The cost of drawing one frame offscreen at the default window size (540 x 960): 200 SVG
// sprites (some rotated, some filled) and 50 texts, with the raster caches warm.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "platform/engine/engine.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/render/renderer.h"
#include "platform/scene/ui/canvas.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text.h"

namespace {

const char* kSprites[] = {"art/bench/card.svg", "art/bench/coin.svg", "art/bench/paw.svg", "art/cat/head.svg",
                          "art/cat/body.svg"};
// Accented Vietnamese, colour and bold tags and an emoji, so the drawing covers more than plain
// Latin text.
const char* kTexts[] = {"Xin chào! Đi ngủ thôi", "Coins: <color=#e0a000>1070</color>", "<b>Lv 3</b> Mochi",
                        "Đói bụng quá 🍕", "Tắm rửa sạch sẽ nhé, mèo con"};

// The order of creation matters: the background is the canvas's child 0, the sprites are children
// 1 to 200 and the texts follow. BM_RenderFrameMovingSprites finds the sprites by these positions.
void BuildScene(engine::Engine& eng) {
  engine::Object& canvas = eng.world().CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  engine::Object& bg = eng.world().CreateObject("Background", &canvas);
  bg.transform().SetSizeDelta({1080, 1920});
  bg.AddComponent<engine::Image>().color = {0.99f, 0.9f, 0.82f, 1};
  for (int i = 0; i < 200; ++i) {
    engine::Object& o = eng.world().CreateObject("Sprite" + std::to_string(i), &canvas);
    // Ten columns from -450 to 450 and twenty rows from -880 to 830.
    o.transform().SetAnchoredPosition({float(i % 10) * 100 - 450, float(i / 10) * 90 - 880});
    o.transform().SetSizeDelta({90, 70});
    if (i % 7 == 0) o.transform().SetLocalRotation(float(i % 90));
    auto& img = o.AddComponent<engine::Image>();
    img.sprite = kSprites[i % 5];
    // Takes 19 sprites, from 0 to 198. Odd ones are filled radially and even ones horizontally, so
    // 11 is radial and 22 is not.
    if (i % 11 == 0) {
      img.type = engine::Image::Type::Filled;
      img.fillMethod = i % 2 ? engine::Image::FillMethod::Radial360 : engine::Image::FillMethod::Horizontal;
      img.fillAmount = 0.6f;
    }
  }
  for (int i = 0; i < 50; ++i) {
    engine::Object& o = eng.world().CreateObject("Text" + std::to_string(i), &canvas);
    o.transform().SetAnchoredPosition({float(i % 2) * 500 - 250, float(i / 2) * 75 - 900});
    o.transform().SetSizeDelta({480, 70});
    auto& t = o.AddComponent<engine::Text>();
    t.text = kTexts[i % 5];
    // Sizes 36, 42 and 48 cycle against five strings, so each string appears at each size within
    // 15 texts. The outlined ones below are multiples of six, hence always size 36.
    t.fontSize = 36 + float(i % 3) * 6;
    t.color = {0.3f, 0.22f, 0.2f, 1};
    if (i % 6 == 0) {
      t.outlineColor = {1, 1, 1, 1};
      t.outlineWidth = 3;
    }
  }
}

void BM_RenderFrame200Sprites50Texts(benchmark::State& state) {
  engine::Engine eng;
  BuildScene(eng);
  eng.Step(1.0f / 60);
  engine::OffscreenRenderer offscreen;
  offscreen.Render(eng);  // fills the caches
  for (auto _ : state) offscreen.Render(eng);
  state.SetLabel("540x960 software, 200 sprites, 50 texts");
}
BENCHMARK(BM_RenderFrame200Sprites50Texts)->Unit(benchmark::kMillisecond);

// The same scene with every sprite moving each frame: positions change, sizes do not, so
// nothing is rasterised again.
void BM_RenderFrameMovingSprites(benchmark::State& state) {
  engine::Engine eng;
  BuildScene(eng);
  eng.Step(1.0f / 60);
  engine::OffscreenRenderer offscreen;
  offscreen.Render(eng);
  engine::Object& canvas = *eng.world().Find("Canvas");
  float shift = 0;
  for (auto _ : state) {
    // Rises by 1.5 to 51 over 34 frames, then falls to 0. The sprites move 1.5 right in each of
    // those frames and 51 back on the reset, so they never drift off however many iterations run.
    shift = shift > 50 ? 0 : shift + 1.5f;
    // Starts at 1 to leave the background, child 0, where it is.
    for (std::size_t i = 1; i <= 200; ++i) {
      engine::Transform& t = canvas.Child(i)->transform();
      t.SetAnchoredPosition(t.AnchoredPosition() + engine::Vec2{shift > 0 ? 1.5f : -51.0f, 0});
    }
    offscreen.Render(eng);
  }
}
BENCHMARK(BM_RenderFrameMovingSprites)->Unit(benchmark::kMillisecond);

// The first frame, caches cold: fonts opened, every picture and text rasterised.
void BM_RenderFirstFrame(benchmark::State& state) {
  engine::Engine eng;
  BuildScene(eng);
  eng.Step(1.0f / 60);
  for (auto _ : state) {
    // Built inside the loop so that each iteration starts with a new renderer; making and
    // destroying it are therefore timed as well.
    engine::OffscreenRenderer offscreen;
    offscreen.Render(eng);
  }
}
BENCHMARK(BM_RenderFirstFrame)->Unit(benchmark::kMillisecond);

// A screenshot: a warm frame plus writing the PNG.
void BM_Screenshot(benchmark::State& state) {
  engine::Engine eng;
  BuildScene(eng);
  eng.Step(1.0f / 60);
  engine::OffscreenRenderer offscreen;
  std::string file = std::string(P_tmpdir) + "/purr_render_bench.png";
  offscreen.Render(eng);
  // Each iteration writes over the same file, which is removed once the loop ends.
  for (auto _ : state) offscreen.RenderToPng(eng, file);
  std::remove(file.c_str());
}
BENCHMARK(BM_Screenshot)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
