#pragma once
// Tells the player that coins or gems are short and offers the bank or, for coins, a video.
#include "shared/popups/popup_virtual.h"

class OutOfMoneyPopup : public PopupVirtual {
 public:
  // Draws the popup for coins or for gems.
  void Info(bool isCoin);
  // The caller's actions for when the bank opens and closes from here; either may be empty.
  void BankEvent(Callback<> open, Callback<> close);

  bool IsCoin() const { return _isCoin; }

 private:
  bool _isCoin = true;
  Callback<> _bankOpen;
  Callback<> _bankClose;
};
