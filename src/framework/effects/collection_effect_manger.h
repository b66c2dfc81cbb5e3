#pragma once
// The run-wide reward flights: coins or gems burst out of where a reward was earned and fly
// one by one to the currency bar. Effects are pooled per currency and never destroyed.
#include <vector>

#include "framework/callback.h"
#include "framework/effects/collection_effect.h"
#include "framework/singleton.h"
#include "platform/base/math.h"
#include "platform/scene/ref.h"

class CollectionEffectManger : public SingletonLate<CollectionEffectManger> {
 public:
  float speed = 1.0f;   // seconds per unit of the flight's timing
  float range = 2.0f;   // world units the icons burst out
  float rotate = 45.0f; // half-angle of the burst cone, degrees
  engine::Ref<CollectionEffect> coinTemplate;
  engine::Ref<CollectionEffect> gemTemplate;

  std::vector<engine::Ref<CollectionEffect>> listEffectCoin;
  std::vector<engine::Ref<CollectionEffect>> listEffectGem;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;

  void PlayEffectGold(engine::Vec2 origin, engine::Vec2 target, Callback<> callbackStep, Callback<> complete,
                      int count, float scale);
  void PlayEffectGem(engine::Vec2 origin, engine::Vec2 target, Callback<> callbackStep, Callback<> complete,
                     int count, float scale);

  // Where each of `count` icons bursts to: a cone of half-angle `rotate` around the direction
  // from the target to the origin, `range` away from the origin.
  std::vector<engine::Vec2> GetBetween(engine::Vec2 origin, engine::Vec2 target, int count) const;

  CollectionEffect* LastEffect() const { return _collectionEffect.Get(); }

 private:
  void MakeParents();
  CollectionEffect* Take(std::vector<engine::Ref<CollectionEffect>>& pool, const engine::Ref<CollectionEffect>& source,
                         const engine::Ref<engine::Object>& parent);
  void Play(std::vector<engine::Ref<CollectionEffect>>& pool, const engine::Ref<CollectionEffect>& source,
            const engine::Ref<engine::Object>& parent, engine::Vec2 origin, engine::Vec2 target, Callback<> step,
            Callback<> complete, int count, float scale);

  engine::Ref<engine::Object> _coinParent;
  engine::Ref<engine::Object> _gemParent;
  engine::Ref<CollectionEffect> _collectionEffect;
};
