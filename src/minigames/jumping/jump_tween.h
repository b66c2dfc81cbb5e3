#pragma once
// A jump of a UI object in anchored space: along a straight line to `to`, lifted on the way by
// an arc of `height` at its middle, one bounce, in `seconds`.
#include "platform/base/math.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class Object;
}

namespace Jumping {

engine::TweenHandle TweenAnchoredJump(engine::Object& o, engine::Vec2 to, float height, float seconds);

// The point of such a jump at `t` (0..1) of its time.
engine::Vec2 JumpPoint(engine::Vec2 from, engine::Vec2 to, float height, float t);

}  // namespace Jumping
