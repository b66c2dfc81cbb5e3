#include "framework/framework_components.h"

#include "framework/config/canvas_config.h"
#include "framework/config/game_config.h"
#include "framework/language/language_manager.h"
#include "framework/language/localized_text.h"
#include "framework/loading/asset_object.h"
#include "framework/loading/asset_object_loader.h"
#include "framework/loading/flash_manager.h"
#include "framework/loading/loading_manager.h"
#include "framework/skeletal_widgets.h"
#include "platform/scene/component_registry.h"

void RegisterFrameworkComponents(engine::ComponentRegistry& r) {
  r.Register<SkeletalFx>("SkeletalFx");
  r.Register<SkeletalUi>("SkeletalUi");
  r.Register<LoadingManager>("LoadingManager");
  r.Register<FlashManager>("FlashManager");
  r.Register<AssetObjectLoader>("AssetObjectLoader");
  r.Register<AssetObject>("AssetObject");
  r.Register<GameConfig>("GameConfig");
  r.Register<CanvasConfig>("CanvasConfig");
  r.Register<LanguageManager>("LanguageManager");
  r.Register<LocalizedText>("LocalizedText");
}
