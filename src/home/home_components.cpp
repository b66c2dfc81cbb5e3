#include "home/home_components.h"

#include "home/marketing.h"
#include "platform/scene/component_registry.h"

void RegisterHomeComponents(engine::ComponentRegistry& registry) {
  registry.Register<Marketing>("Marketing");
  registry.Register<MarketingButton>("MarketingButton");
}
