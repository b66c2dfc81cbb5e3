#pragma once
// Tells the player that coins or gems are short and offers the bank or, for coins, a video
// worth 100 coins. For gems there is no video: the bank button stands alone in the middle.
#include "platform/base/math.h"
#include "platform/scene/ref.h"
#include "shared/popups/popup_virtual.h"

class LocalizedText;

class OutOfMoneyPopup : public PopupVirtual {
 public:
  static constexpr int kVideoCoins = 100;

  // Editor fields.
  engine::Ref<LocalizedText> title;
  engine::Ref<engine::Object> coin;
  engine::Ref<engine::Object> gem;
  engine::Ref<engine::Object> btnGoToBank;
  engine::Ref<engine::Object> btnWatchAds;
  // Where the two buttons stand (anchored positions): side by side for coins, the bank alone
  // in the middle for gems.
  engine::Vec2 bankCoinPosition{-150, -200};
  engine::Vec2 bankGemPosition{0, -200};
  engine::Vec2 watchPosition{150, -200};

  void Fields(engine::FieldVisitor& v) override;

  // Draws the popup for coins or for gems.
  void Info(bool isCoin);
  // The caller's actions for when the bank opens and closes from here; either may be empty.
  void BankEvent(Callback<> open, Callback<> close);
  void ButtonGoToBank();
  void ButtonWatchAds();

  bool IsCoin() const { return _isCoin; }
  void DumpState(engine::Json& out) const override;

 private:
  bool _isCoin = true;
  Callback<> _bankOpen;
  Callback<> _bankClose;
};
