#pragma once
// A button of the town map (a house, the home and settings buttons, the money bar's bank
// button): which handler its press calls. It sits beside a ButtonScaleAnimation, which answers
// the press at once with a squash and a click.
#include <cstdint>

#include "framework/event.h"
#include "platform/scene/component.h"

class WorldButton : public engine::Component {
 public:
  enum class Action : std::int32_t {
    Home = 0, Hospital = 1, Setting = 2, Bank = 3, FoodShop = 4, FashionShop = 5, MiniGames = 6, MoneyBank = 7
  };

  Action action = Action::Home;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  void Press() const;

 private:
  Event<>::Subscription _click;
};
