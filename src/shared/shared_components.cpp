/*
 * Ties four component types to the strings scene files use for them, so changing a string here
 * breaks scenes that still hold it.
 */
#include "shared/shared_components.h"

#include "platform/scene/component_registry.h"
#include "shared/fx_bumble.h"
#include "shared/fx_bumble_fly.h"
#include "shared/money.h"
#include "shared/water_drops.h"

void RegisterSharedComponents(engine::ComponentRegistry& registry) {
  registry.Register<Money>("Money");
  registry.Register<Home::FxBumble>("FxBumble");
  registry.Register<Home::FxBumbleFly>("FxBumbleFly");
  registry.Register<Home::WaterDrops>("WaterDrops");
}
