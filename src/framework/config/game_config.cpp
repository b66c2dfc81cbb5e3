#include "framework/config/game_config.h"

#include <cstdio>

#include "framework/loading/asset_object_loader.h"
#include "framework/loading/i_asset_object.h"
#include "framework/loading/loading_manager.h"
#include "framework/saved_setting.h"
#include "platform/engine/engine.h"
#include "platform/scene/fields.h"

void GameConfig::Fields(engine::FieldVisitor& v) {
  v.Field("screenType", screenType, {"Horizontal", "Vertical"});
  v.Field("tutorial", tutorial);
}

engine::Vec2 GameConfig::ScreenSize() const { return engine::Engine::Current().camera().screenSize; }

float GameConfig::GetRatio(ScreenType type, engine::Vec2 screen) {
  // A degenerate screen (no height) is taken as the layout's own shape.
  if (screen.x <= 0 || screen.y <= 0) return 1;
  float layout = type == ScreenType::Vertical ? 1080.0f / 1920.0f : 1920.0f / 1080.0f;
  return layout / (screen.x / screen.y);
}

float GameConfig::RatioScaleScreen() {
  if (!_ratioKnown) {
    _ratio = GetRatio(screenType, ScreenSize());
    _ratioKnown = true;
  }
  return _ratio;
}

void GameConfig::Start() {
  gameObject().world().MarkPersistent(gameObject());
  // A run starts with its app-open chance unused, also when a game is started again in the
  // same process (a restart in the driver, a test).
  IsFirst = false;
  float ratio = RatioScaleScreen();
  engine::Vec2 size = ScreenSize();
  char line[96];
  std::snprintf(line, sizeof line, "Screen Size -- %gx%g -- %g", size.x, size.y, ratio);
  engine::Log::Info(line);
  engine::Time::SetTargetFrameRate(60);
  engine::Log::Info("Android");

  LoadingManager* loading = LoadingManager::Instance();
  if (!loading) {
    engine::Log::Warning("GameConfig: no LoadingManager, the game cannot boot");
    return;
  }
  // The tutorial mark is 1 (or absent) until the first-run tutorial is finished.
  if (saved_setting::GetInt("Tutorial", 1) == 1)
    loading->AddCallBackLoadData(engine::WhileAlive(engine::Ref<GameConfig>(*this), [](GameConfig& c) { c.LoadTutorial(); }));
  if (loading->IsLoading()) loading->LoadScene("Plugins", "Home", kBootScale);
}

void GameConfig::LoadTutorial() {
  IsFirst = true;
  engine::Log::Info("Load Data: tutorial screen");
  AssetObjectLoader* loader = AssetObjectLoader::Instance;
  if (!loader) {
    engine::Log::Warning("GameConfig: no AssetObjectLoader, no tutorial screen");
    return;
  }
  loader->LoadFromFile(tutorial, [](engine::AssetHandle handle) {
    auto& eng = engine::Engine::Current();
    engine::Object* screen = eng.world().Instantiate(handle->data);
    if (!screen) {
      eng.assets().Release(handle);
      return;
    }
    // The template stays loaded for as long as its screen is up.
    IAssetObject* owner = nullptr;
    for (auto& c : screen->components())
      if ((owner = dynamic_cast<IAssetObject*>(c.get()))) break;
    if (owner) owner->AddOnDestroyListener([handle] {
      if (engine::Engine::HasCurrent()) engine::Engine::Current().assets().Release(handle);
    });
    else eng.assets().Release(handle);
  });
}

void GameConfig::GoToDetailSetting() {
  if (!HasDetailSetting()) engine::Log::Info("GameConfig: no app settings page on this platform");
}
