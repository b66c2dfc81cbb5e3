#include "home/home_components.h"

#include "home/info.h"
#include "home/marketing.h"
#include "home/profile.h"
#include "home/ui/animation_frame.h"
#include "home/ui/state_ui.h"
#include "home/ui/stats.h"
#include "platform/scene/component_registry.h"

void RegisterHomeComponents(engine::ComponentRegistry& registry) {
  registry.Register<Marketing>("Marketing");
  registry.Register<MarketingButton>("MarketingButton");
  registry.Register<Home::Info>("Info");
  registry.Register<Home::Profile>("Profile");
  registry.Register<Home::StateUI>("StateUI");
  registry.Register<Home::Stats>("Stats");
  registry.Register<Home::AnimationFrame>("AnimationFrame");
}
