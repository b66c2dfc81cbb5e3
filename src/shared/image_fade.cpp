/*
 * Tweens only the alpha channel, so a colour set during the fade keeps its red, green and blue. If
 * the image is gone, reads give 0 and writes are skipped.
 */
#include "shared/image_fade.h"

#include "platform/scene/ref.h"
#include "platform/tween/tween_manager.h"

engine::TweenHandle TweenImageAlpha(engine::Image& image, float to, float seconds, engine::Ease ease) {
  engine::Ref<engine::Image> ref(image);
  return engine::TweenManager::Current()
      .To<float>([ref] { return ref ? ref.Get()->color.a : 0.0f; },
                 [ref](float a) {
                   if (engine::Image* i = ref.Get()) i->color.a = a;
                 },
                 to, seconds)
      .SetEase(ease)
      .SetTarget(&image.gameObject());
}
