/*
 * Sends a bubble upward while it fades, both over one random duration, then deactivates its
 * object. Enable and Hide stop both tweens first, so an earlier flight cannot hide a bubble that
 * has just been started again.
 */
#include "shared/fx_bumble_fly.h"

#include "framework/object_tweens.h"
#include "platform/base/random.h"
#include "platform/scene/fields.h"

void FxBumbleFly::Fields(engine::FieldVisitor& v) { v.Field("img", img); }

void FxBumbleFly::Awake() {
  if (!img) img = engine::Ref<engine::Image>(GetComponent<engine::Image>());
}

void FxBumbleFly::Enable() {
  _fade.Kill();
  _rise.Kill();
  float seconds = engine::Random::Range(kMinSeconds, kMaxSeconds);
  engine::Ref<FxBumbleFly> self(this);
  // A longer flight rises further, at the same average speed: 0.75 s gives 75 pixels, 1.25 s gives
  // 125.
  engine::Vec2 to = transform().AnchoredPosition() + engine::Vec2{0, kRise * seconds};
  // The rise does the hiding because it runs even when there is no image to fade.
  _rise = TweenAnchoredPosition(gameObject(), to, seconds, engine::Ease::InSine).OnComplete([self] {
    if (FxBumbleFly* b = self.Get()) b->gameObject().SetActive(false);
  });
  engine::Image* image = img.Get();
  if (!image) return;
  image->color = engine::Color::White();
  _fade = TweenImageAlpha(*image, 0, seconds, engine::Ease::InSine);
}

void FxBumbleFly::Hide() {
  _fade.Kill();
  _rise.Kill();
  gameObject().SetActive(false);
}
