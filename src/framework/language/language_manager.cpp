/*
 * Settles the active language at start and lets the two setters change it through Choose, which
 * keeps the saved number, the localization service and `_language` in step. Start sets the
 * language without raising OnChangeLanguage; only Choose raises it.
 */
#include "framework/language/language_manager.h"

#include "framework/saved_setting.h"
#include "platform/engine/engine.h"

void LanguageManager::Awake() {
  // The language is run-wide: it must outlive the scene that holds it.
  gameObject().world().MarkPersistent(gameObject());
}

void LanguageManager::Start() {
  _english = "English";
  _vietnamese = "Vietnamese";
  switch (saved_setting::GetInt(KEY_LANGUAGE, 0)) {
    case 2: SetLanguageLocalize(_vietnamese); _language = ::Language::Vie; return;
    case 1: SetLanguageLocalize(_english); _language = ::Language::Eng; return;
    // 0 means nothing has been saved yet. The device's answer is stored at once, so later starts
    // keep it even if the device's language changes.
    case 0: {
      bool vietnamese = engine::Engine::Current().settings().systemLanguage == _vietnamese;
      saved_setting::SetInt(KEY_LANGUAGE, vietnamese ? 2 : 1);
      SetLanguageLocalize(vietnamese ? _vietnamese : _english);
      _language = vietnamese ? ::Language::Vie : ::Language::Eng;
      return;
    }
    default:
      // A value no version of the game writes: leave the language as it is rather than guess.
      engine::Log::Warning("Language: unexpected saved KEY_LANGUAGE, language left unchanged");
      return;
  }
}

void LanguageManager::SetLanguageLocalize(const std::string& language) {
  engine::Log::Info("Language Localize : " + language);
  engine::Engine::Current().localization().SetCurrentLanguage(language);
}

void LanguageManager::Choose(::Language language, int saved, const std::string& name) {
  // Picking the language already active saves nothing and raises no event.
  if (_language == language) return;
  saved_setting::SetInt(KEY_LANGUAGE, saved);
  SetLanguageLocalize(name);
  _language = language;
  // Comes last, so a listener that asks for Language() already gets the new one.
  if (OnChangeLanguage) OnChangeLanguage();
}

void LanguageManager::SetLanguage_English() { Choose(::Language::Eng, 1, "English"); }
void LanguageManager::SetLanguage_Vietnamese() { Choose(::Language::Vie, 2, "Vietnamese"); }
