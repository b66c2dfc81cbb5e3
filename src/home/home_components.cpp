/*
 * Ties the type names of the home's components to their C++ classes in the registry it is given.
 * The caller owns the registry, and nothing is kept here.
 */
#include "home/home_components.h"

#include "home/character/bubble.h"
#include "home/character/character.h"
#include "home/home_button.h"
#include "home/home_manager.h"
#include "home/info.h"
#include "home/living_room.h"
#include "home/marketing.h"
#include "home/profile.h"
#include "home/rooms/bath_button.h"
#include "home/rooms/bath_room.h"
#include "home/rooms/bed_room.h"
#include "home/rooms/food_table.h"
#include "home/rooms/item_food.h"
#include "home/rooms/kitchen.h"
#include "home/tutorial/tutorial.h"
#include "home/ui/animation_frame.h"
#include "home/ui/state_ui.h"
#include "home/ui/stats.h"
#include "platform/scene/component_registry.h"

// The string is the key and the template argument the class, so renaming a class leaves its key
// alone, while changing a string breaks whatever still asks for the old name. A new home component
// needs its header above and a line here.
void RegisterHomeComponents(engine::ComponentRegistry& registry) {
  // These two classes live outside the Home namespace, as this function does, which is why the
  // others are qualified.
  registry.Register<Marketing>("Marketing");
  registry.Register<MarketingButton>("MarketingButton");
  registry.Register<Home::HomeManager>("HomeManager");
  registry.Register<Home::HomeButton>("HomeButton");
  registry.Register<Home::LivingRoom>("LivingRoom");
  registry.Register<Home::Info>("Info");
  registry.Register<Home::Profile>("Profile");
  registry.Register<Home::StateUI>("StateUI");
  registry.Register<Home::Stats>("Stats");
  registry.Register<Home::AnimationFrame>("AnimationFrame");
  registry.Register<Home::Character>("Character");
  registry.Register<Home::Bubble>("Bubble");
  registry.Register<Home::Kitchen>("Kitchen");
  registry.Register<Home::BathRoom>("BathRoom");
  registry.Register<Home::BathControl>("BathControl");
  registry.Register<Home::BedRoom>("BedRoom");
  registry.Register<Home::FoodTable>("FoodTable");
  registry.Register<Home::ItemFood>("ItemFood");
  registry.Register<Home::Tutorial>("Tutorial");
}
