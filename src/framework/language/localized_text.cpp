/*
 * Copies a string-table entry into the Text beside it, and each frame compares the localization
 * version with the one last used.
 */
#include "framework/language/localized_text.h"

#include "platform/engine/engine.h"
#include "platform/scene/fields.h"
#include "platform/scene/ui/text.h"

void LocalizedText::Fields(engine::FieldVisitor& v) { v.Field("key", key); }

void LocalizedText::Update() {
  if (_version != engine::Engine::Current().localization().Version()) Refresh();
}

void LocalizedText::SetKey(std::string newKey) {
  key = std::move(newKey);
  Refresh();
}

void LocalizedText::Refresh() {
  auto* text = gameObject().GetComponent<engine::Text>();
  // Returning here leaves _version alone, so a stale one is tried again on the next frame.
  if (!text || key.empty()) return;
  auto& loc = engine::Engine::Current().localization();
  _version = loc.Version();
  text->text = loc.Get(key);
}
