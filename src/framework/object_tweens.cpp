/*
 * Turns a getter, a setter and an end value into a tween on the current tween manager. The public
 * functions differ only in the property they read and write; one shared template wraps their
 * accessors in a handle to the target and tags the tween with the owning object. The manager must
 * therefore exist before any of them is called.
 */
#include "framework/object_tweens.h"

#include "platform/scene/ref.h"
#include "platform/tween/tween_manager.h"

namespace {

// These two overloads let the template tag a tween with an object whether it was given the object
// itself or a component on it.
engine::Object& ObjectOf(engine::Object& o) { return o; }
engine::Object& ObjectOf(engine::Component& c) { return c.gameObject(); }

// A gone target reads as T{}; its tween runs on to its end and writes nothing.
template <class Target, class T>
engine::TweenHandle TweenOf(Target& target, T (*get)(const Target&), void (*set)(Target&, T), T to, float seconds,
                            engine::Ease ease) {
  // The closures below outlive this call, so they copy this handle; the plain reference would
  // dangle once the target is destroyed.
  engine::Ref<Target> ref(target);
  return engine::TweenManager::Current()
      .To<T>([ref, get] { return ref ? get(*ref.Get()) : T{}; },
             [ref, set](T v) {
               if (Target* t = ref.Get()) set(*t, v);
             },
             to, seconds)
      .SetEase(ease)
      .SetTarget(&ObjectOf(target));
}

}  // namespace

engine::TweenHandle TweenPosition(engine::Object& o, engine::Vec2 to, float seconds, engine::Ease ease) {
  // The template arguments are spelled out because a lambda converts to the function pointer
  // parameter only when nothing has to be deduced from it.
  return TweenOf<engine::Object, engine::Vec2>(
      o, [](const engine::Object& x) { return x.transform().Position().xy(); },
      [](engine::Object& x, engine::Vec2 p) { x.transform().SetPosition({p.x, p.y, x.transform().LocalPosition().z}); },
      to, seconds, ease);
}

engine::TweenHandle TweenLocalPosition(engine::Object& o, engine::Vec3 to, float seconds, engine::Ease ease) {
  return TweenOf<engine::Object, engine::Vec3>(
      o, [](const engine::Object& x) { return x.transform().LocalPosition(); },
      [](engine::Object& x, engine::Vec3 p) { x.transform().SetLocalPosition(p); }, to, seconds, ease);
}

engine::TweenHandle TweenAnchoredPosition(engine::Object& o, engine::Vec2 to, float seconds, engine::Ease ease) {
  return TweenOf<engine::Object, engine::Vec2>(
      o, [](const engine::Object& x) { return x.transform().AnchoredPosition(); },
      [](engine::Object& x, engine::Vec2 p) { x.transform().SetAnchoredPosition(p); }, to, seconds, ease);
}

// All three axes are driven, so a caller that wants z left alone passes the current z in `to`, as
// ButtonScaleAnimation does.
engine::TweenHandle TweenLocalScale(engine::Object& o, engine::Vec3 to, float seconds, engine::Ease ease) {
  return TweenOf<engine::Object, engine::Vec3>(
      o, [](const engine::Object& x) { return x.transform().LocalScale(); },
      [](engine::Object& x, engine::Vec3 s) { x.transform().SetLocalScale(s); }, to, seconds, ease);
}

// The angle is a plain float: a start read as 350 with `to` 10 turns back through 180, not on past
// 360.
engine::TweenHandle TweenLocalRotation(engine::Object& o, float to, float seconds, engine::Ease ease) {
  return TweenOf<engine::Object, float>(
      o, [](const engine::Object& x) { return x.transform().LocalRotation(); },
      [](engine::Object& x, float degrees) { x.transform().SetLocalRotation(degrees); }, to, seconds, ease);
}

// Only alpha is written, so a change to the other colour channels during the tween survives.
engine::TweenHandle TweenImageAlpha(engine::Image& image, float to, float seconds, engine::Ease ease) {
  return TweenOf<engine::Image, float>(
      image, [](const engine::Image& i) { return i.color.a; }, [](engine::Image& i, float a) { i.color.a = a; }, to,
      seconds, ease);
}

engine::TweenHandle TweenImageFill(engine::Image& image, float to, float seconds, engine::Ease ease) {
  return TweenOf<engine::Image, float>(
      image, [](const engine::Image& i) { return i.fillAmount; }, [](engine::Image& i, float f) { i.fillAmount = f; },
      to, seconds, ease);
}

engine::TweenHandle TweenGroupAlpha(engine::CanvasGroup& group, float to, float seconds, engine::Ease ease) {
  return TweenOf<engine::CanvasGroup, float>(
      group, [](const engine::CanvasGroup& g) { return g.alpha; }, [](engine::CanvasGroup& g, float a) { g.alpha = a; },
      to, seconds, ease);
}
