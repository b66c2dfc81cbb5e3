/*
 * Ties component types to the text names that stand for them, by one Register call per type on the
 * registry the caller passes in. The types span skeleton widgets, hit shapes, effects, input
 * widgets, notifications, audio, loading, configuration and language. The function keeps no state
 * of its own.
 */
#include "framework/framework_components.h"

#include "framework/collision/shapes.h"
#include "framework/effects/collection_effect_manger.h"
#include "framework/effects/text_effect_manager.h"
#include "framework/notifications/notification_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/audio_source_pool.h"
#include "framework/config/canvas_config.h"
#include "framework/config/game_config.h"
#include "framework/language/language_manager.h"
#include "framework/language/localized_text.h"
#include "framework/loading/asset_object.h"
#include "framework/loading/asset_object_loader.h"
#include "framework/loading/flash_manager.h"
#include "framework/loading/loading_manager.h"
#include "framework/loading/run_wide.h"
#include "framework/loading/scene_button.h"
#include "framework/skeletal_widgets.h"
#include "framework/widgets/button_scale_animation.h"
#include "framework/widgets/drop_down.h"
#include "framework/widgets/long_press.h"
#include "framework/widgets/collider_trigger_event.h"
#include "framework/widgets/page_swiper.h"
#include "framework/widgets/paged_grid.h"
#include "platform/scene/component_registry.h"

// Each string is the scene-file name and equals the class name, but the two are separate: renaming
// a class can leave the string as it is, while changing a string cuts off scene data that uses the
// old one. A new component type needs its header above and its own line here.
void RegisterFrameworkComponents(engine::ComponentRegistry& r) {
  r.Register<SkeletalFx>("SkeletalFx");
  r.Register<SkeletalUi>("SkeletalUi");
  // ColliderGraphic itself is not listed: its own Result answers false for every point, so only
  // shapes that override it can be hit.
  r.Register<BoxColliderGraphic>("BoxColliderGraphic");
  r.Register<CircleColliderGraphic>("CircleColliderGraphic");
  r.Register<CollectionEffectManger>("CollectionEffectManger");
  r.Register<CollectionEffect>("CollectionEffect");
  r.Register<TextEffectManager>("TextEffectManager");
  r.Register<TextEffect>("TextEffect");
  r.Register<ButtonScaleAnimation>("ButtonScaleAnimation");
  r.Register<LongPress>("LongPress");
  r.Register<DropDown>("DropDown");
  r.Register<ColliderTriggerEvent>("ColliderTriggerEvent");
  r.Register<PageSwiper>("PageSwiper");
  r.Register<PagedGrid>("PagedGrid");
  r.Register<NotificationManager>("NotificationManager");
  r.Register<AudioManager>("AudioManager");
  r.Register<AudioSourcePool>("AudioSourcePool");
  r.Register<LoadingManager>("LoadingManager");
  r.Register<RunWide>("RunWide");
  r.Register<SceneButton>("SceneButton");
  r.Register<FlashManager>("FlashManager");
  r.Register<AssetObjectLoader>("AssetObjectLoader");
  r.Register<AssetObject>("AssetObject");
  r.Register<GameConfig>("GameConfig");
  r.Register<CanvasConfig>("CanvasConfig");
  r.Register<LanguageManager>("LanguageManager");
  r.Register<LocalizedText>("LocalizedText");
}
