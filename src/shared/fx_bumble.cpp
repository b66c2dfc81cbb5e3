/*
 * Swells a bubble in and fades it out with two tweens, one on the scale and one on the image's
 * alpha. Enable and Hide stop both and set the look afresh, while Disable replaces only the alpha
 * tween and hides the object at its end.
 */
#include "shared/fx_bumble.h"

#include "framework/object_tweens.h"
#include "platform/base/random.h"
#include "platform/scene/fields.h"
#include "platform/tween/tween_manager.h"

void FxBumble::Fields(engine::FieldVisitor& v) {
  v.Field("img", img);
  v.Field("isFading", isFading);
}

void FxBumble::Awake() {
  if (!img) img = engine::Ref<engine::Image>(GetComponent<engine::Image>());
}

engine::Image* FxBumble::Image() const { return img.Get(); }

void FxBumble::KillTweens() {
  _fade.Kill();
  _grow.Kill();
}

void FxBumble::Enable() {
  KillTweens();
  // A finished fade leaves the flag set, so without this the next Disable would return at once and
  // the bubble would stay.
  isFading = false;
  transform().SetLocalScale({0.5f, 0.5f, 1});
  _grow = TweenLocalScale(gameObject(), {1, 1, 1}, kGrowSeconds, engine::kDefaultEase);
  engine::Image* image = Image();
  if (!image) return;
  image->color = engine::Color::White().WithAlpha(0.5f);
  _fade = TweenImageAlpha(*image, 1, kGrowSeconds, engine::kDefaultEase);
}

void FxBumble::Disable() {
  if (isFading) return;
  isFading = true;
  // The growth is left running, so a bubble rinsed early goes on swelling while it fades.
  _fade.Kill();
  engine::Ref<FxBumble> self(this);
  auto hide = [self] {
    if (FxBumble* b = self.Get()) b->gameObject().SetActive(false);
  };
  engine::Image* image = Image();
  float seconds = engine::Random::Range(kFadeMinSeconds, kFadeMaxSeconds);
  if (!image) {
    // With no image to fade, a timer does the hiding. It is kept in the same handle, so Enable and
    // Hide can still cancel it.
    _fade = engine::TweenManager::Current().DelayedCall(seconds, hide);
    return;
  }
  _fade = TweenImageAlpha(*image, 0, seconds, engine::kDefaultEase).OnComplete(hide);
}

void FxBumble::Hide() {
  KillTweens();
  isFading = false;
  transform().SetLocalScale({1, 1, 1});
  if (engine::Image* image = Image()) image->color = engine::Color::White();
  gameObject().SetActive(false);
}
