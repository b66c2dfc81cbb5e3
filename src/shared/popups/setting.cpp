/*
 * Lets the player switch sound, music and language, and shows the version. Awake connects the
 * controls and draws their first state; after that the sound, music and language handlers change a
 * manager and redraw what depends on it. The managers hold the settings, so the popup keeps no
 * copy of them. Open only adds the entry animation to what the base popup does.
 */
#include "shared/popups/setting.h"

#include "framework/audio/audio_manager.h"
#include "framework/language/current_language.h"
#include "framework/language/language_manager.h"
#include "framework/object_tweens.h"
#include "framework/services_door.h"
#include "framework/widgets/button_scale_animation.h"
#include "framework/widgets/drop_down.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text.h"

namespace {
// One picture of the pair shows at a time; either reference may be empty.
void ShowPair(const engine::Ref<engine::Object>& on, const engine::Ref<engine::Object>& off, bool state) {
  if (engine::Object* o = on.Get()) o->SetActive(state);
  if (engine::Object* o = off.Get()) o->SetActive(!state);
}
}  // namespace

void Setting::Fields(engine::FieldVisitor& v) {
  v.Field("bg", bg);
  v.Field("root", root);
  v.Field("soundButton", soundButton);
  v.Field("musicButton", musicButton);
  v.Field("soundOn", soundOn);
  v.Field("soundOff", soundOff);
  v.Field("musicOn", musicOn);
  v.Field("musicOff", musicOff);
  v.Field("languageDropdown", languageDropdown);
  v.Field("versionText", versionText);
  v.Field("grownUpsButton", grownUpsButton);
}

std::string Setting::VersionLabel(std::string_view version, std::string_view word) {
  std::string label = std::string(word) + " ";
  for (char c : version)
    if (c != '.') label += c;
  return label;
}

void Setting::Awake() {
  const engine::Ref<Setting> self(this);
  // A control missing from the template is skipped, and the rest are still connected.
  auto bind = [&](const engine::Ref<ButtonScaleAnimation>& button, void (Setting::*handler)()) {
    if (ButtonScaleAnimation* b = button.Get())
      _clicks.push_back(b->OnClick().Listen(engine::WhileAlive(self, [handler](Setting& s) { (s.*handler)(); })));
  };
  bind(soundButton, &Setting::OnSoundButton);
  bind(musicButton, &Setting::OnMusicButton);
  bind(grownUpsButton, &Setting::ButtonGrownUps);
  if (DropDown* list = languageDropdown.Get()) {
    // Set silently and before listening, so showing the present language does not count as the
    // player choosing one. Vietnamese is entry 1, and whatever else is current shows as entry 0.
    list->SetValueWithoutNotify(CurrentLanguage() == Language::Vie ? 1 : 0);
    _language = list->OnValueChanged().Listen(engine::WhileAlive(self, [](Setting& s, int id) { s.OnLanguageChange(id); }));
  }
  ShowSound();
  ShowMusic();
  ShowVersion();
}

void Setting::ShowVersion() {
  if (engine::Text* t = versionText.Get()) t->text = VersionLabel(engine::Engine::Current().settings().version, Localized("settings.version"));
}

void Setting::Open(Callback<> close) {
  PopupVirtual::Open(std::move(close));
  if (engine::Image* dim = bg.Get()) {
    // Each opening starts again from clear and from zero size, since the last one left the dimming
    // at 0.8 and the body at full scale.
    dim->color.a = 0;
    TweenImageAlpha(*dim, kDimAlpha, kFadeTime, engine::kDefaultEase);
  }
  if (engine::Object* body = root.Get()) {
    body->transform().SetLocalScale({0, 0, 1});
    TweenLocalScale(*body, {1, 1, 1}, kFadeTime, engine::kDefaultEase);
  }
}

void Setting::ShowSound() { ShowPair(soundOn, soundOff, AudioManager::Current().Sound()); }

void Setting::ShowMusic() { ShowPair(musicOn, musicOff, AudioManager::Current().Music()); }

void Setting::OnSoundButton() {
  AudioManager& audio = AudioManager::Current();
  audio.SetSound(!audio.Sound());
  // The picture is drawn from what the manager reports after the change, not from the value asked
  // for.
  ShowSound();
}

void Setting::OnMusicButton() {
  AudioManager& audio = AudioManager::Current();
  audio.SetMusic(!audio.Music());
  ShowMusic();
}

void Setting::OnLanguageChange(int id) {
  LanguageManager* language = LanguageManager::Instance;
  if (!language) {
    engine::Log::Warning("Settings: no language manager; the language stays");
    return;
  }
  // An id other than 0 or 1 leaves the language as it is.
  if (id == 1) language->SetLanguage_Vietnamese();
  else if (id == 0) language->SetLanguage_English();
  // The label is put together in code from a translated word, so it must be built again after a
  // change of language.
  ShowVersion();
}

void Setting::ButtonGrownUps() {
  if (ServicesDoor* door = ServicesDoor::Instance) door->OpenGrownUps();
  else engine::Log::Info("Settings: no grown-ups' screens in this run; press refused");
}
