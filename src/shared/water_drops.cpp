/*
 * Sheds moving drops that fade with age while the component is enabled. Update moves the live
 * drops, then releases as many new ones as the rate has earned. Emit gets its drop from Free,
 * which reuses an idle one from _drops or copies the model, and a drop whose time is up goes idle
 * again, so copies are made only when no idle one is left.
 */
#include "shared/water_drops.h"

#include <algorithm>

#include "platform/base/random.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

void WaterDrops::Fields(engine::FieldVisitor& v) {
  v.Field("drop", drop);
  v.Field("rate", rate);
  v.Field("speed", speed);
  v.Field("gravity", gravity);
  v.Field("spreadX", spreadX);
  v.Field("sideSpeed", sideSpeed);
  v.Field("lifetime", lifetime);
  v.Field("fadeFrom", fadeFrom);
  v.Field("tilt", tilt);
}

void WaterDrops::OnEnable() {
  // The first drop leaves at once, so a press shows water in its own frame.
  _due = 1;
  // The model stays hidden: it is there to be copied, and Emit turns each copy on.
  if (engine::Image* model = drop.Get()) model->gameObject().SetActive(false);
}

void WaterDrops::OnDisable() {
  for (Drop& d : _drops) {
    d.live = false;
    if (engine::Image* i = d.image.Get()) i->gameObject().SetActive(false);
  }
}

WaterDrops::Drop* WaterDrops::Free() {
  for (Drop& d : _drops)
    if (!d.live && d.image) return &d;
  engine::Image* model = drop.Get();
  if (!model) return nullptr;
  engine::Object* copy = gameObject().world().Instantiate(model->gameObject(), &gameObject());
  engine::Image* image = copy ? copy->GetComponent<engine::Image>() : nullptr;
  if (!image) return nullptr;
  _drops.push_back({engine::Ref<engine::Image>(image), {}, 0, false});
  return &_drops.back();
}

void WaterDrops::Emit() {
  Drop* d = Free();
  if (!d) return;
  engine::Image* image = d->image.Get();
  d->live = true;
  d->age = 0;
  // Speed and gravity both act towards negative y, so with positive values a drop keeps gaining
  // pace.
  d->velocity = engine::Vec2{engine::Random::Range(-sideSpeed, sideSpeed), -speed} + tilt;
  image->gameObject().SetActive(true);
  image->color = engine::Color::White();
  image->transform().SetAnchoredPosition({engine::Random::Range(-spreadX, spreadX), 0});
}

void WaterDrops::Move(Drop& d, float dt) const {
  engine::Image* image = d.image.Get();
  if (!image) {
    d.live = false;
    return;
  }
  d.age += dt;
  if (d.age >= lifetime) {
    d.live = false;
    image->gameObject().SetActive(false);
    return;
  }
  d.velocity.y -= gravity * dt;
  image->transform().SetAnchoredPosition(image->transform().AnchoredPosition() + d.velocity * dt);
  float fadeStart = lifetime * fadeFrom;
  // With a lifetime of 1 and fadeFrom 0.6, a drop aged 0.8 is at 1 - 0.2 / 0.4 = 0.5. The floor of
  // 1e-4 prevents a division by zero when fadeFrom is 1.
  float fade = d.age <= fadeStart ? 1 : 1 - (d.age - fadeStart) / std::max(lifetime - fadeStart, 1e-4f);
  image->color.a = std::clamp(fade, 0.0f, 1.0f);
}

void WaterDrops::Update() {
  float dt = gameObject().world().FrameDelta();
  for (Drop& d : _drops)
    if (d.live) Move(d, dt);
  _due += rate * dt;
  // The remainder below 1 carries over: at rate 30 and 1/60 s a frame, _due grows by 0.5 and a
  // drop leaves every second frame. A long frame releases several.
  for (; _due >= 1; _due -= 1) Emit();
}
