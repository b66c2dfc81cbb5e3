/*
 * Fills the registry it is handed with the engine's built-in component types, pairing each with a
 * string name, and keeps no state of its own.
 */
#include "platform/engine/platform_components.h"

#include "platform/scene/audio/audio_source.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/physics/collider2d.h"
#include "platform/scene/skeleton/skeleton_graphic.h"
#include "platform/scene/ui/canvas.h"
#include "platform/scene/ui/canvas_group.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/rect_mask.h"
#include "platform/scene/ui/sprite_renderer.h"
#include "platform/scene/ui/text.h"

namespace engine {

// The names are written out as strings, not derived from the types, so renaming a C++ class does
// not change the name it is registered under.
void RegisterPlatformComponents(ComponentRegistry& r) {
  r.Register<AudioSource>("AudioSource");
  r.Register<Canvas>("Canvas");
  r.Register<CanvasGroup>("CanvasGroup");
  r.Register<Image>("Image");
  r.Register<RectMask2D>("RectMask2D");
  r.Register<Text>("Text");
  r.Register<SpriteRenderer>("SpriteRenderer");
  r.Register<BoxCollider2D>("BoxCollider2D");
  r.Register<CircleCollider2D>("CircleCollider2D");
  r.Register<SkeletonGraphic>("SkeletonGraphic");
  r.Register<SkeletonAnimation>("SkeletonAnimation");
}

}  // namespace engine
