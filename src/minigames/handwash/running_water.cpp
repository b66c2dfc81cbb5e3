#include "minigames/handwash/running_water.h"

#include <cmath>

#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace Handwash {

void RunningWater::Update() {
  if (length <= 0) return;
  float fall = speed * gameObject().world().FrameDelta();
  // Every child is a drop; it falls down the stream (y down from the spout) and wraps round.
  for (std::size_t i = 0; i < gameObject().ChildCount(); ++i) {
    engine::Object* drop = gameObject().Child(i);
    engine::Vec2 p = drop->transform().AnchoredPosition();
    float y = p.y - fall;
    if (y < -length) y = std::fmod(y, length);
    drop->transform().SetAnchoredPosition({p.x, y});
  }
}

}  // namespace Handwash
