/*
 * Binds the controller, button and cloud types to fixed strings that scenes refer to, so renaming
 * a class must leave them alone.
 */
#include "world/world_components.h"

#include "platform/scene/component_registry.h"
#include "world/cloud.h"
#include "world/world_button.h"
#include "world/world_controller.h"

void RegisterWorldComponents(engine::ComponentRegistry& registry) {
  registry.Register<WorldController>("WorldController");
  registry.Register<WorldButton>("WorldButton");
  registry.Register<Cloud>("Cloud");
}
