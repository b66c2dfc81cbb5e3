#include "shared/shared_components.h"

#include "platform/scene/component_registry.h"
#include "shared/cat/bone_follower.h"
#include "shared/cat/cat_body.h"
#include "shared/cat/pointer.h"
#include "shared/decoration.h"
#include "shared/fx_bumble.h"
#include "shared/fx_bumble_fly.h"
#include "shared/money.h"
#include "shared/water_drops.h"

void RegisterSharedComponents(engine::ComponentRegistry& registry) {
  registry.Register<Money>("Money");
  registry.Register<FxBumble>("FxBumble");
  registry.Register<FxBumbleFly>("FxBumbleFly");
  registry.Register<WaterDrops>("WaterDrops");
  registry.Register<CatBody>("CatBody");
  registry.Register<BoneFollower>("BoneFollower");
  registry.Register<Pointer>("Pointer");
  registry.Register<Decoration>("Decoration");
}
