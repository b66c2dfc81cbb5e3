/*
 * Tells the player which currency ran out and leads to the bank or to a rewarded video. Info picks
 * the coin or gem look, BankEvent stores the caller's two bank actions, and the button handlers
 * use what those calls left behind. Both must therefore be called for each opening, since the
 * popup object is reused and would otherwise keep the last currency and actions.
 */
#include "shared/popups/out_of_money_popup.h"

#include "core/game_state.h"
#include "core/game_utils.h"
#include "framework/language/localized_text.h"
#include "framework/services_door.h"
#include "platform/base/log.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "shared/panels/panel_controller.h"

void OutOfMoneyPopup::Fields(engine::FieldVisitor& v) {
  v.Field("title", title);
  v.Field("coin", coin);
  v.Field("gem", gem);
  v.Field("btnGoToBank", btnGoToBank);
  v.Field("btnWatchAds", btnWatchAds);
  v.Field("bankCoinPosition", bankCoinPosition);
  v.Field("bankGemPosition", bankGemPosition);
  v.Field("watchPosition", watchPosition);
}

void OutOfMoneyPopup::Info(bool isCoin) {
  _isCoin = isCoin;
  if (LocalizedText* t = title.Get()) t->SetKey(isCoin ? "outOfMoney.title.coin" : "outOfMoney.title.gem");
  if (engine::Object* o = coin.Get()) o->SetActive(isCoin);
  if (engine::Object* o = gem.Get()) o->SetActive(!isCoin);
  if (engine::Object* o = btnGoToBank.Get()) o->transform().SetAnchoredPosition(isCoin ? bankCoinPosition : bankGemPosition);
  if (engine::Object* o = btnWatchAds.Get()) {
    o->SetActive(isCoin);
    o->transform().SetAnchoredPosition(watchPosition);
  }
}

void OutOfMoneyPopup::BankEvent(Callback<> open, Callback<> close) {
  _bankOpen = std::move(open);
  _bankClose = std::move(close);
}

void OutOfMoneyPopup::ButtonGoToBank() {
  PanelController* panels = PanelController::Instance;
  if (!panels) {
    engine::Log::Warning("OutOfMoney: no panel controller in this scene; no bank to go to");
    return;
  }
  const engine::Ref<OutOfMoneyPopup> self(this);
  // The popup goes first (its caller's close action with it), then the caller hides its screen.
  panels->OpenBank(
      [self, bankOpen = _bankOpen] {
        // The popup may be gone or already closed when the bank runs this action, and ButtonClose
        // on a closed popup would run the caller's close action again.
        if (OutOfMoneyPopup* p = self.Get(); p && p->IsOpen()) p->ButtonClose();
        // The lambda holds its own copy of _bankOpen, so the caller's step runs even without the
        // popup.
        Invoke(bankOpen);
      },
      _bankClose);
}

void OutOfMoneyPopup::ButtonWatchAds() {
  if (!_isCoin) return;
  ServicesDoor* door = ServicesDoor::Instance;
  if (!door) return;
  door->ShowVideoReward([self = engine::Ref<OutOfMoneyPopup>(this)](bool rewarded) {
    if (!rewarded) return;
    // The money bar hears the change of balance and redraws.
    GameState::Current().Wallet().Add(LockedType::Coin, kVideoCoins);
    // The coins are paid before the popup is looked at, so a popup closed during the video does
    // not lose the reward.
    if (OutOfMoneyPopup* p = self.Get(); p && p->IsOpen()) p->ButtonClose();
    if (ServicesDoor* d = ServicesDoor::Instance) d->LogEvent("Ads_" + GameUtils::Version() + "_Coin_Popup");
  });
}

void OutOfMoneyPopup::DumpState(engine::Json& out) const { out["currency"] = _isCoin ? "coin" : "gem"; }
