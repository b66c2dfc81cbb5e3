/*
 * Walks from the element up to the root, scaling its alpha by enabled canvas groups; disabled ones
 * change nothing.
 */
#include "platform/scene/ui/graphic.h"

#include "platform/scene/ui/canvas_group.h"

namespace engine {

float Graphic::EffectiveAlpha() const {
  float a = color.a;
  for (const Object* o = &gameObject(); o; o = o->parent())
    if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled()) a *= g->alpha;
  return a;
}

}  // namespace engine
