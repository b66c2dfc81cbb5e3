#pragma once
// Registers the component types of the ads, consent and analytics services.
#include "platform/scene/component_registry.h"

void RegisterServicesComponents(engine::ComponentRegistry& registry);
