#pragma once
// The currency bar of a scene: both balances, the points flying coins and gems land on, and
// the bank button.
#include "framework/callback.h"
#include "framework/singleton.h"
#include "platform/base/math.h"
#include "platform/scene/ref.h"

namespace engine {
class Text;
class Object;
}  // namespace engine

class Money : public Singleton<Money> {
 public:
  // Editor fields.
  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::Text> gemText;
  engine::Ref<engine::Object> coinTarget;
  engine::Ref<engine::Object> gemTarget;

  // Opens the bank panel with the bar's open and close actions; the panel controller fills it.
  Callback<Callback<>, Callback<>> openBankPanel;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

  // A negative value shows the saved balance instead.
  void ShowCoin(int coin);
  void ShowGem(int gem);
  engine::Vec2 CoinPosition() const;
  engine::Vec2 GemPosition() const;
  void SetEventMoney(Callback<> openBank, Callback<> closeBank);
  void ButtonBank();

 private:
  Callback<> _openBank;
  Callback<> _closeBank;
};
