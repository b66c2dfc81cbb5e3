/*
 * Enters the view, its touch forwarder and the falling water in the given registry, each under its
 * class name without the namespace.
 */
#include "minigames/handwash/handwash_components.h"

#include "minigames/handwash/running_water.h"
#include "minigames/handwash/wash_hand.h"
#include "minigames/handwash/wash_hand_touch.h"
#include "platform/scene/component_registry.h"

void RegisterHandwashComponents(engine::ComponentRegistry& registry) {
  registry.Register<Home::WashHand>("WashHand");
  registry.Register<Home::WashHandTouch>("WashHandTouch");
  registry.Register<Home::RunningWater>("RunningWater");
}
