#pragma once
// The run-wide floating texts ("+1" at a bought item, a reward video's result), pooled.
#include <string>
#include <vector>

#include "framework/callback.h"
#include "framework/effects/text_effect.h"
#include "framework/singleton.h"
#include "platform/base/math.h"
#include "platform/scene/ref.h"

class TextEffectManager : public SingletonLate<TextEffectManager> {
 public:
  float speed = 1.0f;      // seconds the text takes to rise
  float sizeUnit = 16.0f;  // layout pixels of font per unit of the size callers give
  engine::Ref<TextEffect> textTemplate;

  void Fields(engine::FieldVisitor& v) override {
    v.Field("speed", speed);
    v.Field("sizeUnit", sizeUnit);
    v.Field("textTemplate", textTemplate);
  }
  void Awake() override;

  // Shows `content` at the world point `position`; `complete` runs when it has vanished.
  void PlayEffectText(const std::string& content, engine::Vec2 position, float size, Callback<> complete);

  const std::vector<engine::Ref<TextEffect>>& EffectTexts() const { return _effectTexts; }

 private:
  TextEffect* Take();

  std::vector<engine::Ref<TextEffect>> _effectTexts;
};
