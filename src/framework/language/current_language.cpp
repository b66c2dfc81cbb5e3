/*
 * Finds the language in use and fetches texts in it from the engine's localization.
 */
#include "framework/language/current_language.h"

#include "framework/language/language_manager.h"
#include "framework/saved_setting.h"
#include "platform/engine/engine.h"

Language CurrentLanguage() {
  if (LanguageManager::Instance) return LanguageManager::Instance->Language();
  // Without a manager the saved number decides, with 0 when none is saved.
  return LanguageManager::FromSaved(saved_setting::GetInt(LanguageManager::KEY_LANGUAGE, 0));
}

std::string Localized(std::string_view key, Language language) {
  // Every language but Vie reads the English texts.
  return engine::Engine::Current().localization().Get(key, language == Language::Vie ? "Vietnamese" : "English");
}

std::string Localized(std::string_view key) { return Localized(key, CurrentLanguage()); }
