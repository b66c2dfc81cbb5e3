/*
 * Fills the engine's registry with the game's component types by handing the one registry to each
 * module's own registration function in turn, and registers the two showcase types, which have no
 * such function here, directly by name.
 */
#include "app/cat_showcase.h"
#include "app/effects_showcase.h"
#include "app/game.h"
#include "core/core_components.h"
#include "framework/framework_components.h"
#include "services/services_components.h"
#include "home/home_components.h"
#include "minigames/handwash/handwash_components.h"
#include "shared/shared_components.h"

namespace app {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
  RegisterFrameworkComponents(registry);
  registry.Register<CatShowcase>("CatShowcase");
  registry.Register<EffectsShowcase>("EffectsShowcase");
  RegisterCoreComponents(registry);
  RegisterSharedComponents(registry);
  RegisterServicesComponents(registry);
  RegisterHomeComponents(registry);
  RegisterHandwashComponents(registry);
}

}  // namespace app
