/*
 * Opens the settings and out-of-money popups on one shared canvas. A request first looks for the
 * popup kept from an earlier one; without it, the template is made and the same step runs from the
 * callback. The step shows the canvas, runs the caller's open action and only then opens the
 * popup.
 */
#include "shared/popups/popup_controller.h"

#include "framework/loading/template_screen.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "shared/popups/out_of_money_popup.h"
#include "shared/popups/setting.h"

void PopupController::Fields(engine::FieldVisitor& v) {
  v.Field("canvas", canvas);
  v.Field("settingAsset", settingAsset);
  v.Field("outOfMoneyAsset", outOfMoneyAsset);
}

void PopupController::Awake() {
  // The canvas starts hidden and stays so until FindCamera shows it for a popup.
  if (engine::Object* c = canvas.Get()) c->SetActive(false);
}

// Null until the popup has been made, which OpenSetting takes as the sign to load the template.
Setting* PopupController::SettingPopup() const { return dynamic_cast<Setting*>(_setting.Get()); }

OutOfMoneyPopup* PopupController::OutOfMoney() const { return dynamic_cast<OutOfMoneyPopup*>(_outOfMoney.Get()); }

PopupVirtual* PopupController::OpenPopup() const {
  // The out-of-money notice comes over whatever else is up.
  if (PopupVirtual* p = _outOfMoney.Get(); p && p->IsOpen()) return p;
  if (PopupVirtual* p = _setting.Get(); p && p->IsOpen()) return p;
  return nullptr;
}

const char* PopupController::OpenPopupName() const {
  const PopupVirtual* open = OpenPopup();
  if (!open) return nullptr;
  // OpenPopup returns one of two popups, so an open one that is not the notice is the settings.
  return open == _outOfMoney.Get() ? "OutOfMoney" : "Setting";
}

// Both steps call this first, as Awake or the last closing of the settings may have left the
// canvas hidden.
void PopupController::FindCamera() {
  if (engine::Object* c = canvas.Get()) c->SetActive(true);
}

void PopupController::OpenSetting(Callback<> open, Callback<> close) {
  if (Setting* popup = SettingPopup()) {
    if (!popup->IsOpen()) SettingStep(*popup, std::move(open), std::move(close));
    return;
  }
  // No state is kept while the template loads: the loader's overlay holds off other presses.
  engine::Ref<PopupController> self(this);
  MakeFromTemplate<Setting>(settingAsset, canvas,
                            engine::WhileAlive(self, [open = std::move(open), close = std::move(close)](
                                                         PopupController& c, Setting& made) {
                              // A false answer ends the request here, with neither action run.
                              if (!KeepFirstScreen(c._setting, made)) return;
                              // The actions are copied, not moved: captures are const inside a
                              // lambda that is not mutable.
                              c.SettingStep(made, open, close);
                            }));
}

void PopupController::OpenOutOfMoney(Callback<> open, Callback<> close, bool isCoin, Callback<> bankOpen,
                                     Callback<> bankClose) {
  if (OutOfMoneyPopup* popup = OutOfMoney()) {
    if (!popup->IsOpen())
      OutOfMoneyStep(*popup, std::move(open), std::move(close), isCoin, std::move(bankOpen), std::move(bankClose));
    return;
  }
  engine::Ref<PopupController> self(this);
  MakeFromTemplate<OutOfMoneyPopup>(
      outOfMoneyAsset, canvas,
      engine::WhileAlive(self, [open = std::move(open), close = std::move(close), isCoin, bankOpen = std::move(bankOpen),
                                bankClose = std::move(bankClose)](PopupController& c, OutOfMoneyPopup& made) {
        if (!KeepFirstScreen(c._outOfMoney, made)) return;
        c.OutOfMoneyStep(made, open, close, isCoin, bankOpen, bankClose);
      }));
}

void PopupController::SettingStep(Setting& popup, Callback<> open, Callback<> close) {
  FindCamera();
  Invoke(open);
  engine::Ref<PopupController> self(this);
  // The wrapped action runs after the popup has hidden: first the caller's close action, then the
  // canvas goes.
  popup.Open(engine::WhileAlive(self, [close = std::move(close)](PopupController& c) {
    Invoke(close);
    if (engine::Object* cv = c.canvas.Get()) cv->SetActive(false);
  }));
}

void PopupController::OutOfMoneyStep(OutOfMoneyPopup& popup, Callback<> open, Callback<> close, bool isCoin,
                                     Callback<> bankOpen, Callback<> bankClose) {
  FindCamera();
  Invoke(open);
  // The popup has hidden itself by the time this runs; the canvas stays up.
  popup.Open(std::move(close));
  // Info and BankEvent come at each opening and replace what the last one left: after a gem
  // notice, isCoin true brings the video button back.
  popup.Info(isCoin);
  popup.BankEvent(std::move(bankOpen), std::move(bankClose));
}
