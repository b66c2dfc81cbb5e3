#include "minigames/handwash/handwash_dump.h"

#include <vector>

#include "minigames/handwash/wash_hand.h"
#include "platform/engine/engine.h"

namespace Handwash {

engine::Json DumpWashHand() {
  // The view is hidden most of the time, so it is looked for among all components.
  std::vector<engine::Component*> all;
  engine::Engine::Current().world().CollectAll(all);
  for (engine::Component* c : all)
    if (auto* view = dynamic_cast<WashHand*>(c); view && !view->IsDestroyed()) return view->DumpWashHand();
  return nullptr;
}

}  // namespace Handwash
