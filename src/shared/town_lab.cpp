/*
 * Opens each town panel and popup from a button of its own. Start joins the buttons to short
 * functions that look up the controller at the moment of the press, so the controllers need not
 * exist yet when Start runs. The requests carry empty actions, apart from the one that puts a
 * popup over the bank.
 */
#include "shared/town_lab.h"

#include "framework/widgets/button_scale_animation.h"
#include "platform/base/log.h"
#include "platform/scene/fields.h"
#include "shared/panels/panel_controller.h"
#include "shared/popups/popup_controller.h"

void TownLab::Fields(engine::FieldVisitor& v) {
  v.Field("foodShop", foodShop);
  v.Field("fashionShop", fashionShop);
  v.Field("bank", bank);
  v.Field("miniGames", miniGames);
  v.Field("setting", setting);
  v.Field("outOfCoin", outOfCoin);
  v.Field("outOfGem", outOfGem);
  v.Field("outOfCoinOverBank", outOfCoinOverBank);
}

namespace {
// Warns at each press made without a controller; the caller then gets null and does nothing.
PanelController* Panels() {
  if (!PanelController::Instance) engine::Log::Warning("TownLab: no panel controller in the scene");
  return PanelController::Instance;
}
PopupController* Popups() {
  if (!PopupController::Instance) engine::Log::Warning("TownLab: no popup controller in the scene");
  return PopupController::Instance;
}
}  // namespace

void TownLab::Start() {
  // The handlers are plain function pointers, so they can capture nothing, not even this
  // component.
  auto bind = [this](const engine::Ref<ButtonScaleAnimation>& button, void (*press)()) {
    if (ButtonScaleAnimation* b = button.Get()) _clicks.push_back(b->OnClick().Listen(press));
  };
  bind(foodShop, [] {
    if (PanelController* p = Panels()) p->OpenShop({}, {}, 1);
  });
  bind(fashionShop, [] {
    if (PanelController* p = Panels()) p->OpenFashion({}, {});
  });
  bind(bank, [] {
    if (PanelController* p = Panels()) p->OpenBank({}, {});
  });
  bind(miniGames, [] {
    if (PanelController* p = Panels()) p->OpenMiniGames({}, {}, {});
  });
  bind(setting, [] {
    if (PopupController* p = Popups()) p->OpenSetting({}, {});
  });
  bind(outOfCoin, [] {
    if (PopupController* p = Popups()) p->OpenOutOfMoney({}, {}, true, {}, {});
  });
  bind(outOfGem, [] {
    if (PopupController* p = Popups()) p->OpenOutOfMoney({}, {}, false, {}, {});
  });
  bind(outOfCoinOverBank, [] {
    PanelController* panels = Panels();
    PopupController* popups = Popups();
    if (!panels || !popups) return;
    // The notice is opened from the bank's open action, not straight after the call, so the bank
    // decides when it comes.
    panels->OpenBank([popups] { popups->OpenOutOfMoney({}, {}, true, {}, {}); }, {});
  });
}
