#include "shared/popups/out_of_money_popup.h"

void OutOfMoneyPopup::Info(bool isCoin) { _isCoin = isCoin; }

void OutOfMoneyPopup::BankEvent(Callback<> open, Callback<> close) {
  _bankOpen = std::move(open);
  _bankClose = std::move(close);
}
