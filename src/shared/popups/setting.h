#pragma once
// The settings popup: sound and music switches, the language list (entry 0 English, entry 1
// Vietnamese), the version and a small grown-ups button that opens the gate before the consent
// answer and the ads choice. It fades its dimming in and grows its body as it opens.
#include <vector>

#include "framework/event.h"
#include "platform/scene/ref.h"
#include "shared/popups/popup_virtual.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class ButtonScaleAnimation;
class DropDown;

class Setting : public PopupVirtual {
 public:
  static constexpr float kFadeTime = 0.3f;
  static constexpr float kDimAlpha = 0.8f;

  // Editor fields.
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Object> root;
  engine::Ref<ButtonScaleAnimation> soundButton;
  engine::Ref<ButtonScaleAnimation> musicButton;
  engine::Ref<engine::Object> soundOn, soundOff, musicOn, musicOff;
  engine::Ref<DropDown> languageDropdown;
  engine::Ref<engine::Text> versionText;
  engine::Ref<ButtonScaleAnimation> grownUpsButton;

  void Fields(engine::FieldVisitor& v) override;
  // The first activation: binds the controls and shows the state they start from.
  void Awake() override;
  void Open(Callback<> close) override;

  void OnSoundButton();
  void OnMusicButton();
  void OnLanguageChange(int id);
  void ButtonGrownUps();

  // "Ver " and the version without its dots: 1.2.3 shows as "Ver 123".
  // `word` is the table's settings.version in the language shown.
  static std::string VersionLabel(std::string_view version, std::string_view word = "Ver");

 private:
  void ShowSound();
  void ShowMusic();
  void ShowVersion();

  std::vector<Event<>::Subscription> _clicks;
  Event<int>::Subscription _language;
};
