/*
 * Steps flashes frame by frame in a LoadingFixture and checks the alpha of the canvas group, the
 * visibility of its root and the moments the callbacks run. The first test times a flash alone;
 * the second lets a flash start a scene load that runs the callbacks registered with the
 * LoadingManager.
 */
#include <gtest/gtest.h>

#include "framework/loading/flash_manager.h"
#include "loading_fixture.h"
#include "platform/scene/ui/canvas_group.h"

TEST(Flash, FadesInCallsCompleteFadesOutThenHides) {
  LoadingFixture f;
  auto& w = f.eng.world();
  auto& root = w.CreateObject("FlashRoot");
  auto& group = w.CreateObject("Group", &root).AddComponent<engine::CanvasGroup>();
  auto& flash = w.CreateObject("Flash").AddComponent<FlashManager>(
      [&](FlashManager& m) { m.flash = engine::Ref<engine::CanvasGroup>(group); });
  f.Frame();
  EXPECT_FALSE(root.activeSelf()) << "hidden until a flash";

  // -1 stands for "not called", so a callback that never runs fails the time checks below.
  double start = f.Now(), completed = -1, hidden = -1;
  flash.Flash(0.5f, [&] { completed = f.Now(); }, [&] { hidden = f.Now(); });
  EXPECT_TRUE(root.activeSelf());
  EXPECT_FLOAT_EQ(group.alpha, 0);
  f.RunFor(0.25);
  EXPECT_GT(group.alpha, 0.3f);
  EXPECT_LT(group.alpha, 0.7f);
  f.RunFor(1);
  EXPECT_NEAR(completed - start, 0.5, 2.0 / 60);
  // Hiding comes 0.25 s after completion, so fading out takes half the 0.5 s of fading in.
  EXPECT_NEAR(hidden - start, 0.75, 2.0 / 60);
  EXPECT_FLOAT_EQ(group.alpha, 0);
  EXPECT_FALSE(root.activeSelf());
}

TEST(Flash, FlashSceneLoadsTheSceneAndRunsBothListsUnderTheFlash) {
  LoadingFixture f;
  LoadingManager& loading = f.Make();
  auto& w = f.eng.world();
  auto& root = w.CreateObject("FlashRoot");
  auto& group = w.CreateObject("Group", &root).AddComponent<engine::CanvasGroup>();
  auto& flash = w.CreateObject("Flash").AddComponent<FlashManager>(
      [&](FlashManager& m) { m.flash = engine::Ref<engine::CanvasGroup>(group); });
  // The root and the flash must outlive the scene change to finish fading out.
  w.MarkPersistent(root);
  w.MarkPersistent(flash.gameObject());
  f.Frame();
  std::string order;
  loading.AddCallBackEndLoading([&] { order += "end "; });
  loading.AddCallBackLoadData([&] { order += "data "; });
  flash.FlashScene("First");
  f.RunFor(1);
  EXPECT_EQ(w.ActiveSceneName(), "First");
  EXPECT_EQ(order, "data end ");
  EXPECT_FALSE(root.activeSelf());
}
