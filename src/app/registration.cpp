/*
 * Fills the component registry in a fixed order: framework types, the two showcase types, core,
 * shared and services types, then those of each scene module, where a module that supplies no
 * registration function is passed over.
 */
#include "app/cat_showcase.h"
#include "app/effects_showcase.h"
#include "app/game.h"
#include "app/scene_modules.h"
#include "core/core_components.h"
#include "framework/framework_components.h"
#include "services/services_components.h"
#include "shared/shared_components.h"

namespace app {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
  RegisterFrameworkComponents(registry);
  registry.Register<CatShowcase>("CatShowcase");
  registry.Register<EffectsShowcase>("EffectsShowcase");
  RegisterCoreComponents(registry);
  RegisterSharedComponents(registry);
  RegisterServicesComponents(registry);
  for (const SceneModule* module : SceneModules())
    if (module->registerComponents) module->registerComponents(registry);
}

}  // namespace app
