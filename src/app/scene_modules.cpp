#include "app/scene_modules.h"

#include "home/module.h"
#include "hospital/module.h"
#include "minigames/handwash/module.h"
#include "minigames/jumping/module.h"
#include "world/module.h"

namespace app {

std::span<const SceneModule* const> SceneModules() {
  // One line per scene library (its include above); the dump shows their sections in this order.
  static constexpr const SceneModule* kModules[] = {
      &kHomeModule,
      &kHandwashModule,
      &kWorldModule,
      &kHospitalModule,
      &kJumpingModule,
  };
  return kModules;
}

}  // namespace app
