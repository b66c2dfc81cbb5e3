/*
 * Builds position and scale tweens for scene objects. Each public function supplies a getter and a
 * setter for one property, and TweenOf wraps them into a tween with the given duration and ease.
 */
#include "framework/object_tweens.h"

#include <functional>

#include "platform/scene/ref.h"
#include "platform/tween/tween_manager.h"

namespace {

// Both closures hold their own copy of the handle and look the object up on each call. Once it is
// gone, the getter yields a default T and the setter does nothing.
template <class T>
engine::TweenHandle TweenOf(engine::Object& o, T (*get)(const engine::Object&), void (*set)(engine::Object&, T), T to,
                            float seconds, engine::Ease ease) {
  engine::Ref<engine::Object> ref(o);
  return engine::TweenManager::Current()
      .To<T>([ref, get] { return ref ? get(*ref.Get()) : T{}; },
             [ref, set](T v) {
               if (engine::Object* obj = ref.Get()) set(*obj, v);
             },
             to, seconds)
      .SetEase(ease)
      .SetTarget(&o);
}

}  // namespace

engine::TweenHandle TweenPosition(engine::Object& o, engine::Vec2 to, float seconds, engine::Ease ease) {
  // The value type is spelled out because it cannot be deduced from lambdas; having no captures,
  // they convert to the plain function pointers TweenOf takes.
  return TweenOf<engine::Vec2>(
      o, [](const engine::Object& x) { return x.transform().Position().xy(); },
      [](engine::Object& x, engine::Vec2 p) { x.transform().SetPosition({p.x, p.y, x.transform().LocalPosition().z}); },
      to, seconds, ease);
}

engine::TweenHandle TweenLocalPosition(engine::Object& o, engine::Vec3 to, float seconds, engine::Ease ease) {
  return TweenOf<engine::Vec3>(
      o, [](const engine::Object& x) { return x.transform().LocalPosition(); },
      [](engine::Object& x, engine::Vec3 p) { x.transform().SetLocalPosition(p); }, to, seconds, ease);
}

engine::TweenHandle TweenLocalScale(engine::Object& o, engine::Vec3 to, float seconds, engine::Ease ease) {
  return TweenOf<engine::Vec3>(
      o, [](const engine::Object& x) { return x.transform().LocalScale(); },
      [](engine::Object& x, engine::Vec3 s) { x.transform().SetLocalScale(s); }, to, seconds, ease);
}
