/*
 * Ties the hand-washing component classes to the names the registry knows them by; changing a
 * string here changes the name, not the class.
 */
#include "minigames/handwash/handwash_components.h"

#include "minigames/handwash/running_water.h"
#include "minigames/handwash/wash_hand.h"
#include "minigames/handwash/wash_hand_touch.h"
#include "platform/scene/component_registry.h"

void RegisterHandwashComponents(engine::ComponentRegistry& registry) {
  registry.Register<Handwash::WashHand>("WashHand");
  registry.Register<Handwash::WashHandTouch>("WashHandTouch");
  registry.Register<Handwash::RunningWater>("RunningWater");
}
