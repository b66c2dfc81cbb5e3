#pragma once
// Posing a skeleton from one animation at one moment.
#include "platform/skeleton/animation_data.h"
#include "platform/skeleton/skeleton.h"

namespace engine {

// Sets every property the animation keys to its value at `time` (seconds into the animation).
// Properties it does not key are left alone.
void ApplyAnimation(const AnimationData& animation, Skeleton& skeleton, float time);

// Returns the properties the animation keys to the setup pose, so nothing of an animation
// that stopped playing lingers. Slot values the game set by hand since are kept.
void ResetAnimatedToSetup(const AnimationData& animation, Skeleton& skeleton);

}  // namespace engine
