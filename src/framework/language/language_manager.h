#pragma once
// Which of the two languages is active for the whole run. At its first frame it follows the
// saved choice, or, on a first start, the device's language (and saves that); the settings
// popup changes it. Every localized text follows through the localization service.
#include <string>

#include "framework/callback.h"
#include "framework/language/language.h"
#include "framework/singleton.h"

class LanguageManager : public SingletonLate<LanguageManager> {
 public:
  static constexpr const char* KEY_LANGUAGE = "KEY_LANGUAGE";

  ::Language Language() const { return _language; }
  Callback<> OnChangeLanguage;

  void Awake() override;
  void Start() override;

  void SetLanguage_English();
  void SetLanguage_Vietnamese();
  void SetLanguageLocalize(const std::string& language);

  // The saved choice as a language: 2 is Vietnamese, anything else English.
  static ::Language FromSaved(int saved) { return saved == 2 ? ::Language::Vie : ::Language::Eng; }

 private:
  void Choose(::Language language, int saved, const std::string& name);

  ::Language _language = ::Language::Eng;
  std::string _english;
  std::string _vietnamese;
};
