#include "shared/shared_components.h"

#include "platform/scene/component_registry.h"
#include "shared/money.h"

void RegisterSharedComponents(engine::ComponentRegistry& registry) { registry.Register<Money>("Money"); }
