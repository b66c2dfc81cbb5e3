/*
 * Emits copies of the model picture and moves them by hand each frame, with one Bit holding each
 * copy's velocity, turn and age. Update moves the live copies, then turns elapsed time into whole
 * emissions while playing. Emit takes a resting copy from Free, which instantiates a new one when
 * none is at rest, and Move puts a copy to rest when its lifetime is over. Stop ends only the
 * emission, while disabling also clears the copies in flight.
 */
#include "hospital/sprinkle.h"

#include <algorithm>
#include <cmath>

#include "platform/base/random.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace Hospital {

namespace {
constexpr float kRadians = 3.14159265f / 180;
}  // namespace

void Sprinkle::Fields(engine::FieldVisitor& v) {
  v.Field("model", model);
  v.Field("sprites", sprites);
  v.Field("space", space);
  v.Field("rate", rate);
  v.Field("burst", burst);
  v.Field("speedMin", speedMin);
  v.Field("speedMax", speedMax);
  v.Field("spread", spread);
  v.Field("direction", direction);
  v.Field("gravity", gravity);
  v.Field("spin", spin);
  v.Field("sizeFrom", sizeFrom);
  v.Field("sizeTo", sizeTo);
  v.Field("lifetime", lifetime);
  v.Field("fadeFrom", fadeFrom);
  v.Field("jitter", jitter);
  v.Field("burstOnEnable", burstOnEnable);
}

void Sprinkle::OnEnable() {
  if (engine::Image* m = model.Get()) m->gameObject().SetActive(false);
  if (burstOnEnable) Burst();
}

void Sprinkle::OnDisable() {
  _playing = false;
  Clear();
}

engine::Object& Sprinkle::Space() const {
  engine::Object* s = space.Get();
  return s ? *s : gameObject();
}

void Sprinkle::Play() {
  // Without this, calling Play every frame would refill `_due` and send at least one copy a frame.
  if (_playing) return;
  _playing = true;
  // The first copy leaves at once, so the effect shows in the frame it starts.
  _due = 1;
}

void Sprinkle::Stop() { _playing = false; }

void Sprinkle::Burst() {
  for (int i = 0; i < burst; ++i) Emit();
}

void Sprinkle::Clear() {
  for (Bit& b : _bits) {
    b.live = false;
    if (engine::Image* i = b.image.Get()) i->color.a = 0;
  }
}

int Sprinkle::Live() const {
  return int(std::count_if(_bits.begin(), _bits.end(), [](const Bit& b) { return b.live; }));
}

// The pointer leads into `_bits` and is good only until the next copy is added. The list has no
// limit of its own: it grows to the most copies ever in flight at once, about 12 at rate 20 and
// lifetime 0.6.
Sprinkle::Bit* Sprinkle::Free() {
  for (Bit& b : _bits)
    if (!b.live && b.image) return &b;
  engine::Image* m = model.Get();
  if (!m) return nullptr;
  engine::Object* copy = gameObject().world().Instantiate(m->gameObject(), &Space());
  engine::Image* image = copy ? copy->GetComponent<engine::Image>() : nullptr;
  if (!image) return nullptr;
  // Shown for good: a copy at rest is only clear, so reusing it changes nothing in the tree.
  image->color.a = 0;
  image->raycastTarget = false;
  copy->SetActive(true);
  _bits.push_back({engine::Ref<engine::Image>(image), {}, 0, 0, false});
  return &_bits.back();
}

void Sprinkle::Emit() {
  if (!gameObject().activeInHierarchy()) return;
  Bit* b = Free();
  if (!b) return;
  engine::Image* image = b->image.Get();
  if (!sprites.empty()) image->sprite = sprites[std::size_t(engine::Random::Range(0, int(sprites.size())))];
  // Direction 90 with no spread gives velocity (-speed, 0), straight to the left.
  float angle = (direction + engine::Random::Range(-spread, spread)) * kRadians;
  float speed = engine::Random::Range(speedMin, speedMax);
  // Up is 0 degrees; angles grow to the left, as rotations do.
  b->velocity = {-std::sin(angle) * speed, std::cos(angle) * speed};
  b->turn = engine::Random::Range(-spin, spin);
  b->age = 0;
  b->live = true;
  engine::Object& o = image->gameObject();
  image->color.a = 1;
  engine::Vec3 at = transform().Position();
  engine::Vec2 off{engine::Random::Range(-jitter, jitter), engine::Random::Range(-jitter, jitter)};
  // Jitter is in layout pixels and the position in world units, at 100 pixels a unit: a jitter of
  // 50 shifts the start by up to 0.5 each way.
  o.transform().SetPosition({at.x + off.x / 100, at.y + off.y / 100, 0});
  o.transform().SetLocalRotation(float(engine::Random::Range(0, 360)));
  o.transform().SetLocalScale({sizeFrom, sizeFrom, 1});
}

void Sprinkle::Move(Bit& b, float dt) const {
  engine::Image* image = b.image.Get();
  if (!image) {
    b.live = false;
    return;
  }
  b.age += dt;
  if (b.age >= lifetime) {
    b.live = false;
    image->color.a = 0;
    return;
  }
  b.velocity.y -= gravity * dt;
  engine::Transform& t = image->transform();
  t.SetAnchoredPosition(t.AnchoredPosition() + b.velocity * dt);
  t.SetLocalRotation(t.LocalRotation() + b.turn * dt);
  float life = b.age / std::max(lifetime, 1e-4f);
  float size = sizeFrom + (sizeTo - sizeFrom) * life;
  t.SetLocalScale({size, size, 1});
  // With `fadeFrom` 0.5, a copy at 0.75 of its life has alpha 1 - 0.25 / 0.5 = 0.5.
  float fade = life <= fadeFrom ? 1 : 1 - (life - fadeFrom) / std::max(1 - fadeFrom, 1e-4f);
  image->color.a = std::clamp(fade, 0.0f, 1.0f);
}

void Sprinkle::Update() {
  float dt = gameObject().world().FrameDelta();
  // Runs before the emission below, so a new copy is drawn at its starting point first.
  for (Bit& b : _bits)
    if (b.live) Move(b, dt);
  if (!_playing) return;
  // The fraction carries over: at rate 20 and 0.03 s a frame, 0.6 sends nothing, then 1.2 sends
  // one copy and leaves 0.2. A long frame sends several.
  _due += rate * dt;
  for (; _due >= 1; _due -= 1) Emit();
}

}  // namespace Hospital
