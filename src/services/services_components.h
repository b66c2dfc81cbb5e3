#pragma once
// Registers the component types of the ads, consent and analytics services, and opens the doors
// through which the shared screens ask them for events and rewarded videos (ServiceRequests).
#include "platform/scene/component_registry.h"

void RegisterServicesComponents(engine::ComponentRegistry& registry);
