#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the hospital's component types by the names scene files use.
void RegisterHospitalComponents(engine::ComponentRegistry& registry);
