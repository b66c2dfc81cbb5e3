#pragma once
// One pooled reward flight: an object whose children are the icons. The icons burst out of
// the origin one after another, pause, then fly to the target; the step callback runs as each
// lands, the completion after the last.
#include <vector>

#include "framework/callback.h"
#include "platform/base/math.h"
#include "platform/routine/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/ref.h"

class CollectionEffectManger;

class CollectionEffect : public engine::Component {
 public:
  std::string name;
  float duration = 0.1f;  // seconds between one icon's start and the next
  engine::Ref<CollectionEffectManger> collectionEffectManger;
  // May be empty: one skeleton per icon, which plays its "Play" animation as the icon starts.
  std::vector<engine::Ref<engine::Object>> animators;
  bool IsActive = false;

  void Fields(engine::FieldVisitor& v) override;

  // `count` is capped at the number of icons; `scale` is added to the icons' scale in flight.
  void ShowEffect(engine::Vec2 origin, engine::Vec2 target, std::vector<engine::Vec2> between, Callback<> step,
                  Callback<> complete, int count, float scale);
  int IconCount() const { return int(gameObject().ChildCount()); }

 private:
  engine::Routine Launch(bool grow);
  void Fly(int index);
  void Animate(int index, float speed);
  void Finish();
  float Speed() const;

  std::vector<engine::Vec2> _between;
  int _count = 0;
  engine::Vec3 _startScale{1, 1, 1};
  engine::Vec2 _target;
  engine::Vec3 _scale{1, 1, 1};
  engine::RoutineHandle _routine;
  Callback<> _eventStep;
  Callback<> _complete;
};
