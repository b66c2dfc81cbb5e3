/*
 * Holds what a pooled text needs between uses: the pool reads IsActive to find a free copy, and
 * Show keeps it set for the length of the rise.
 */
#pragma once
// One pooled floating text ("+1"): it rises one world unit and vanishes.
#include <string>

#include "framework/callback.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/ref.h"

namespace engine {
class Text;
}
class TextEffectManager;

class TextEffect : public engine::Component {
 public:
  engine::Ref<TextEffectManager> textEffectManager;
  engine::Ref<engine::Text> text;
  bool IsActive = false;

  void Fields(engine::FieldVisitor& v) override;

  void Show(const std::string& content, engine::Vec2 position, float fontSize, float seconds, Callback<> complete);
};
