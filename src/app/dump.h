#pragma once
// The game's state as one JSON object, for the driver's `dump` and for tests.
#include "platform/base/json.h"

namespace engine {
class Engine;
}

namespace app {

engine::Json BuildDump(engine::Engine& engine);

// The value at a dotted path ("needs.Satiety", "events.0"); null json when absent.
const engine::Json* FindPath(const engine::Json& root, const std::string& path);

}  // namespace app
