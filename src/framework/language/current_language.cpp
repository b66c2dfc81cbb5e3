/*
 * Reads the live manager's language, else decodes the saved number, where an absent one (0) gives
 * English.
 */
#include "framework/language/current_language.h"

#include "framework/language/language_manager.h"
#include "framework/saved_setting.h"

Language CurrentLanguage() {
  if (LanguageManager::Instance) return LanguageManager::Instance->Language();
  return LanguageManager::FromSaved(saved_setting::GetInt(LanguageManager::KEY_LANGUAGE, 0));
}
