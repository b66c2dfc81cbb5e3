/*
 * Shows the coin and gem balances and opens the bank panel. Start fills both texts from the saved
 * balances, so a game state must be running by then if the texts are set. SetEventMoney stores the
 * two actions that ButtonBank later hands to openBankPanel.
 */
#include "core/money.h"

#include <string>

#include "core/game_manager.h"
#include "core/game_utils.h"
#include "platform/scene/fields.h"
#include "platform/scene/ui/text.h"

void Money::Fields(engine::FieldVisitor& v) {
  v.Field("coinText", coinText);
  v.Field("gemText", gemText);
  v.Field("coinTarget", coinTarget);
  v.Field("gemTarget", gemTarget);
}

void Money::Start() {
  ShowCoin(-1);
  ShowGem(-1);
}

void Money::ShowCoin(int coin) {
  if (coinText) coinText->text = std::to_string(coin < 0 ? GameUtils::Coin() : coin);
}

void Money::ShowGem(int gem) {
  if (gemText) gemText->text = std::to_string(gem < 0 ? GameUtils::Gem() : gem);
}

engine::Vec2 Money::CoinPosition() const {
  // Without a target the bar's own position serves.
  return coinTarget ? coinTarget->transform().Position().xy() : transform().Position().xy();
}

engine::Vec2 Money::GemPosition() const {
  return gemTarget ? gemTarget->transform().Position().xy() : transform().Position().xy();
}

void Money::SetEventMoney(Callback<> openBank, Callback<> closeBank) {
  _openBank = std::move(openBank);
  _closeBank = std::move(closeBank);
}

void Money::ButtonBank() {
  if (GameManager::IsAction) return;
  // A running tutorial step keeps the bank shut; without a GameManager only the IsAction check
  // applies.
  if (GameManager::Instance && GameManager::Instance->TutorialType() != GameManager::Tutorial::None) return;
  Invoke(openBankPanel, _openBank, _closeBank);
}
