/*
 * Keeps a growing pool of floating texts: PlayEffectText asks Take for an idle one, which is
 * reused if found and otherwise copied from the template, placed under this object and remembered.
 */
#include "framework/effects/text_effect_manager.h"

#include "platform/base/log.h"
#include "platform/scene/ui/text.h"
#include "platform/scene/world.h"

void TextEffectManager::Awake() {
  // Lives for the whole run, whichever scene is shown.
  gameObject().world().MarkPersistent(gameObject());
}

TextEffect* TextEffectManager::Take() {
  // An entry that no longer resolves is passed over but stays in the list.
  for (auto& ref : _effectTexts)
    if (TextEffect* e = ref.Get(); e && !e->IsActive) return e;
  TextEffect* original = textTemplate.Get();
  if (!original) {
    engine::Log::Warning("No text template on " + gameObject().Path());
    return nullptr;
  }
  engine::Object* copy = gameObject().world().Instantiate(original->gameObject(), &gameObject());
  TextEffect* effect = copy ? copy->GetComponent<TextEffect>() : nullptr;
  if (!effect) {
    engine::Log::Warning("The text template of " + gameObject().Path() + " cannot be copied");
    return nullptr;
  }
  copy->name = "Effect Text";
  effect->textEffectManager = *this;
  // The copy's own text, not the template's.
  if (!effect->text) effect->text = copy->GetComponent<engine::Text>();
  _effectTexts.emplace_back(*effect);
  return effect;
}

void TextEffectManager::PlayEffectText(const std::string& content, engine::Vec2 position, float size,
                                       Callback<> complete) {
  TextEffect* effect = Take();
  if (!effect) {
    // With no text to show, the completion still runs, at once, so a flow waiting for it goes on.
    Invoke(complete);
    return;
  }
  // With the default sizeUnit of 16, a size of 2 gives a font size of 32.
  effect->Show(content, position, size * sizeUnit, speed, std::move(complete));
}
