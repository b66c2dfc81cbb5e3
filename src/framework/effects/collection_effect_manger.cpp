/*
 * Plays coin and gem flights from two pools that grow on demand. A play call makes sure the parent
 * objects exist, takes an idle effect or copies the template, scatters burst points around the
 * origin and hands everything to ShowEffect. Effects are not given back by a call: one counts as
 * free again once its own IsActive is cleared.
 */
#include "framework/effects/collection_effect_manger.h"

#include "framework/effects/my_math.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/world.h"

void CollectionEffectManger::Fields(engine::FieldVisitor& v) {
  v.Field("speed", speed);
  v.Field("range", range);
  v.Field("rotate", rotate);
  v.Field("coinTemplate", coinTemplate);
  v.Field("gemTemplate", gemTemplate);
}

void CollectionEffectManger::Awake() {
  // Lives for the whole run, whichever scene is shown.
  gameObject().world().MarkPersistent(gameObject());
}

void CollectionEffectManger::Start() { MakeParents(); }

// Called from Start and again by each Play, so a flight asked for before Start still has a parent.
// A parent that exists is left as it is.
void CollectionEffectManger::MakeParents() {
  auto make = [this](engine::Ref<engine::Object>& parent, const char* name) {
    if (parent) return;
    engine::Object& o = gameObject().world().CreateObject(name, &gameObject());
    if (transform().IsRect()) {
      // Anchors from 0 to 1 with no size difference stretch the new object over the whole of its
      // parent.
      engine::RectData& r = o.transform().mutableRect();
      r.anchorMin = {0, 0};
      r.anchorMax = {1, 1};
      r.sizeDelta = {0, 0};
    }
    parent = o;
  };
  make(_coinParent, "Golds");
  make(_gemParent, "Gems");
}

std::vector<engine::Vec2> CollectionEffectManger::GetBetween(engine::Vec2 origin, engine::Vec2 target,
                                                             int count) const {
  // The direction runs from the target to the origin, so icons first burst away from the target.
  // Origin (0, 0), target (10, 0), range 2 and rotate 0 put each point at (-2, 0); a larger rotate
  // spreads them to both sides.
  engine::Vec2 d = origin - target;
  float length = d.Length();
  // When origin and target coincide there is no direction to normalise, and all the points fall on
  // the origin.
  d = length > 0.00001f ? d / length : engine::Vec2{0, 0};
  std::vector<engine::Vec2> points;
  for (int i = 0; i < count; ++i)
    points.push_back(origin + MyMath::RotateVector2(d * range, engine::Random::Range(-rotate, rotate)));
  return points;
}

// Returns null when there is no template or its copy has no CollectionEffect; Play then falls back
// to bare callbacks.
CollectionEffect* CollectionEffectManger::Take(std::vector<engine::Ref<CollectionEffect>>& pool,
                                               const engine::Ref<CollectionEffect>& source,
                                               const engine::Ref<engine::Object>& parent) {
  for (auto& ref : pool)
    if (CollectionEffect* e = ref.Get(); e && !e->IsActive) return e;
  CollectionEffect* original = source.Get();
  if (!original) {
    engine::Log::Warning("No effect template on " + gameObject().Path());
    return nullptr;
  }
  engine::Object* copy = gameObject().world().Instantiate(original->gameObject(), parent.Get());
  CollectionEffect* effect = copy ? copy->GetComponent<CollectionEffect>() : nullptr;
  if (!effect) {
    engine::Log::Warning("The effect template of " + gameObject().Path() + " cannot be copied");
    return nullptr;
  }
  copy->name = "Effect " + effect->name;
  // The copy takes its speed from this manager and plays its sound through it, so the link is set
  // here whatever the template held.
  effect->collectionEffectManger = *this;
  pool.emplace_back(*effect);
  return effect;
}

void CollectionEffectManger::Play(std::vector<engine::Ref<CollectionEffect>>& pool,
                                  const engine::Ref<CollectionEffect>& source,
                                  const engine::Ref<engine::Object>& parent, engine::Vec2 origin, engine::Vec2 target,
                                  Callback<> step, Callback<> complete, int count, float scale) {
  // `parent` refers to the member itself, so an object created here is the one Take sees below.
  // Passed by value, it would still be empty on a play before Start.
  MakeParents();
  CollectionEffect* effect = Take(pool, source, parent);
  if (!effect) {
    // No flight to show: the reward must still arrive, each step and then the end.
    for (int i = 0; i < count; ++i) Invoke(step);
    Invoke(complete);
    return;
  }
  _collectionEffect = *effect;
  // Points are made for the full count; ShowEffect cuts them down if the effect has fewer icons.
  effect->ShowEffect(origin, target, GetBetween(origin, target, count), std::move(step), std::move(complete), count,
                     scale);
}

// Coins have their own pool, so an idle gem effect is never reused for them.
void CollectionEffectManger::PlayEffectGold(engine::Vec2 origin, engine::Vec2 target, Callback<> callbackStep,
                                            Callback<> complete, int count, float scale) {
  Play(listEffectCoin, coinTemplate, _coinParent, origin, target, std::move(callbackStep), std::move(complete), count,
       scale);
}

// Follows the same path with the gem pool, template and parent, so a gem flight can run beside a
// coin flight.
void CollectionEffectManger::PlayEffectGem(engine::Vec2 origin, engine::Vec2 target, Callback<> callbackStep,
                                           Callback<> complete, int count, float scale) {
  Play(listEffectGem, gemTemplate, _gemParent, origin, target, std::move(callbackStep), std::move(complete), count,
       scale);
}
