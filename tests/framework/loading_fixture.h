#pragma once
// A loading screen built in code over a small asset folder of the scenes "First" and "Second"
// (and "Plugins" and "Home", which the boot loads by name), with a clock of frames of 1/60 s.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/loading/loading_manager.h"
#include "platform/engine/engine.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text.h"

inline std::string FrameworkFixtures() {
  return (std::filesystem::path(__FILE__).parent_path() / "fixtures").string();
}

struct LoadingFixture {
  explicit LoadingFixture(std::uint64_t seed = 1, std::string systemLanguage = "English")
      : eng(Settings(seed, std::move(systemLanguage))) {}

  static engine::EngineSettings Settings(std::uint64_t seed, std::string systemLanguage) {
    engine::EngineSettings s;
    s.assetDir = FrameworkFixtures();
    s.seed = seed;
    s.systemLanguage = std::move(systemLanguage);
    return s;
  }

  // The manager on a screen with a bar, a title and a tip line, in the world's current scene.
  LoadingManager& Make(std::vector<LoadingContent> tips = {}, std::string loadingSceneName = "") {
    auto& w = eng.world();
    auto& holder = w.CreateObject("Loading");
    auto& root = w.CreateObject("Root", &holder);
    auto& bar = w.CreateObject("Bar", &root).AddComponent<engine::Image>();
    auto& title = w.CreateObject("Title", &root).AddComponent<engine::Text>();
    auto& tip = w.CreateObject("Tip", &root).AddComponent<engine::Text>();
    if (loadingSceneName.empty()) loadingSceneName = w.ActiveSceneName();
    return holder.AddComponent<LoadingManager>([&](LoadingManager& m) {
      m.sceneNames = {loadingSceneName, "First", "Second"};
      m.root = engine::Ref<engine::Object>(root);
      m.sliderFill = engine::Ref<engine::Image>(bar);
      m.text = engine::Ref<engine::Text>(title);
      m.contentText = engine::Ref<engine::Text>(tip);
      m.contents = std::move(tips);
    });
  }

  void Frame() {
    eng.Step(1.0f / 60);
    for (auto& watch : watches) watch();
  }
  void RunFor(double seconds) {
    for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) Frame();
  }
  // Runs frames until `done` holds; false when it still does not after `limit` seconds.
  bool RunUntil(const std::function<bool()>& done, double limit = 20) {
    for (int i = 0, n = int(limit * 60); i < n && !done(); ++i) Frame();
    return done();
  }
  double Now() const { return const_cast<engine::Engine&>(eng).time().time; }
  bool Logged(const std::string& text) {
    for (auto& e : eng.log().Entries())
      if (e.message.find(text) != std::string::npos) return true;
    return false;
  }

  engine::Engine eng;
  std::vector<std::function<void()>> watches;  // run after every frame
};
