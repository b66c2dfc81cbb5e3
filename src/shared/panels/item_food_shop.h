#pragma once
// One slot of the food shop: the food's picture and name, what it gives, how many are in stock
// and its price, which shows red while the money is short of it. A tap buys one unit.
#include <string>
#include <vector>

#include "core/food.h"
#include "framework/event.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class ButtonScaleAnimation;
class FoodShop;
class PageSwiper;

namespace engine {
class Image;
class Text;
}  // namespace engine

class ItemFoodShop : public engine::Component {
 public:
  // The price's colour while the money covers it (and always for a video), and while it does not.
  static constexpr engine::Color kPriceColor{1, 1, 1, 1};
  static constexpr engine::Color kPriceShortColor{1, 0, 0, 1};

  // Editor fields.
  engine::Ref<ButtonScaleAnimation> button;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> abilityText;
  engine::Ref<engine::Image> abilityImage;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Image> priceImage;
  engine::Ref<engine::Text> foodCount;
  // The small pictures the slot's texts show, by index: 0 coin, 1 gem, 2 video (a price's kind),
  // 3 energy, 4 sleep, 5 cure, 6 satiety (what the food gives).
  std::vector<std::string> sprites;

  FoodType type = FoodType::Empty;

  void Fields(engine::FieldVisitor& v) override;

  FoodType Type() const { return type; }
  // The picture of what the slot's food gives: its own for the three medicines, satiety else.
  int AbilityIcon() const;

  // Makes a tap on the slot buy one unit of its food from `shop`; a swipe of `pager` that
  // starts on the slot is not a tap.
  void AddEvent(FoodShop& shop, PageSwiper* pager);
  // Shows the food's picture and its name.
  void SetFood(const std::string& picture, const std::string& name);
  // Draws the stock, what one unit gives and its price against `money`, the balance it is paid from.
  void SetData(int count, int ability, const DataStateLocked& price, int money);

  // Where the "+1" of a purchase rises from.
  engine::Vec2 Point() const;

 private:
  const std::string& Sprite(int index) const;

  Event<>::Subscription _click;
};
