#include "app/game.h"
#include "framework/framework_components.h"

namespace app {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
  RegisterFrameworkComponents(registry);
}

}  // namespace app
