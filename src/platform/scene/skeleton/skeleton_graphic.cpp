/*
 * Forwards the component hooks to the skeleton player: Awake initialises it and Update advances it
 * by the world's frame delta.
 */
#include "platform/scene/skeleton/skeleton_graphic.h"

#include "platform/scene/world.h"

namespace engine {

void SkeletonGraphic::Awake() { player.Init(gameObject().world().assetDir()); }
void SkeletonGraphic::Update() { player.Advance(gameObject().world().frameDelta()); }

void SkeletonAnimation::Awake() { player.Init(gameObject().world().assetDir()); }
void SkeletonAnimation::Update() { player.Advance(gameObject().world().frameDelta()); }

}  // namespace engine
