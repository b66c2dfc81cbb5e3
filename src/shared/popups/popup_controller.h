#pragma once
// Opens the popups of the scene it is in: the settings and the out-of-money notice. Each is
// made from its template the first time it is asked for and kept for the scene's life; one
// already open ignores a second request and its actions.
#include <string>

#include "framework/callback.h"
#include "framework/singleton.h"
#include "platform/scene/ref.h"
#include "shared/popups/popup_virtual.h"

class OutOfMoneyPopup;
class Setting;

class PopupController : public Singleton<PopupController> {
 public:
  // Editor fields.
  engine::Ref<engine::Object> canvas;
  std::string settingAsset = "popups/Setting";
  std::string outOfMoneyAsset = "popups/OutOfMoney";

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  // Every action may be empty.
  void OpenSetting(Callback<> open, Callback<> close);
  void OpenOutOfMoney(Callback<> open, Callback<> close, bool isCoin, Callback<> bankOpen, Callback<> bankClose);
  void FindCamera();

  Setting* SettingPopup() const;
  OutOfMoneyPopup* OutOfMoney() const;
  // The popup open, null when none is; and its name ("Setting", "OutOfMoney").
  PopupVirtual* OpenPopup() const;
  const char* OpenPopupName() const;

 private:
  void SettingStep(Setting& popup, Callback<> open, Callback<> close);
  void OutOfMoneyStep(OutOfMoneyPopup& popup, Callback<> open, Callback<> close, bool isCoin, Callback<> bankOpen,
                      Callback<> bankClose);

  engine::Ref<PopupVirtual> _setting;
  engine::Ref<PopupVirtual> _outOfMoney;
};
