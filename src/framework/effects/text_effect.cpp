/*
 * Plays one floating text: Show marks it busy, fills and places it, then tweens it one unit up; on
 * completion it is hidden and the caller is told.
 */
#include "framework/effects/text_effect.h"

#include "framework/effects/text_effect_manager.h"
#include "framework/object_tweens.h"
#include "platform/scene/ui/text.h"

void TextEffect::Fields(engine::FieldVisitor& v) {
  v.Field("textEffectManager", textEffectManager);
  v.Field("text", text);
}

void TextEffect::Show(const std::string& content, engine::Vec2 position, float fontSize, float seconds,
                      Callback<> complete) {
  IsActive = true;
  gameObject().SetActive(true);
  if (engine::Text* t = text.Get()) {
    t->text = content;
    t->fontSize = fontSize;
  }
  transform().SetPosition({position.x, position.y, transform().LocalPosition().z});
  TweenPosition(gameObject(), position + engine::Vec2{0, 1}, seconds, engine::Ease::OutSine)
      .OnComplete(engine::WhileAlive(engine::Ref<TextEffect>(*this), [complete = std::move(complete)](TextEffect& e) {
        // Freed before the callback, so a `complete` that shows another text can already reuse
        // this one.
        e.IsActive = false;
        e.gameObject().SetActive(false);
        Invoke(complete);
      }));
}
