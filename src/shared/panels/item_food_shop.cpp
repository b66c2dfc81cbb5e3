#include "shared/panels/item_food_shop.h"

#include "framework/language/current_language.h"
#include "framework/widgets/button_scale_animation.h"
#include "framework/widgets/page_swiper.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text.h"
#include "shared/panels/food_shop.h"

namespace {

// What a slot of an ordinary food shows it gives.
constexpr int kSatietyIcon = 6;

void Write(const engine::Ref<engine::Text>& label, const std::string& value) {
  if (engine::Text* t = label.Get()) t->text = value;
}

}  // namespace

void ItemFoodShop::Fields(engine::FieldVisitor& v) {
  v.Field("button", button);
  v.Field("icon", icon);
  v.Field("nameText", nameText);
  v.Field("abilityText", abilityText);
  v.Field("abilityImage", abilityImage);
  v.Field("priceText", priceText);
  v.Field("priceImage", priceImage);
  v.Field("foodCount", foodCount);
  v.Field("sprites", sprites);
}

int ItemFoodShop::AbilityIcon() const {
  switch (type) {
    case FoodType::MaxEnergy:
    case FoodType::Sleep:
    case FoodType::Sick: return static_cast<int>(type) + 3;
    default: return kSatietyIcon;
  }
}

const std::string& ItemFoodShop::Sprite(int index) const {
  static const std::string none;
  return index >= 0 && index < static_cast<int>(sprites.size()) ? sprites[std::size_t(index)] : none;
}

void ItemFoodShop::AddEvent(FoodShop& shop, PageSwiper* pager) {
  ButtonScaleAnimation* b = button.Get();
  if (!b) return;
  engine::Ref<FoodShop> target(shop);
  engine::Ref<PageSwiper> swiper(pager);
  engine::Ref<ItemFoodShop> self(*this);
  _click = b->OnClick().Listen([target, swiper, self] {
    // A swipe that began and ended on this slot flips the page; it buys nothing.
    if (PageSwiper* p = swiper.Get(); p && p->Dragging()) return;
    FoodShop* s = target.Get();
    ItemFoodShop* slot = self.Get();
    if (s && slot) s->ButtonBuy(slot->type, slot->Point());
  });
}

void ItemFoodShop::SetFood(const std::string& picture, const std::string& name) {
  if (engine::Image* i = icon.Get()) i->sprite = picture;
  Write(nameText, name);
}

void ItemFoodShop::SetData(int count, int ability, const DataStateLocked& price, int money) {
  Write(foodCount, std::to_string(count));
  Write(abilityText, "+" + std::to_string(ability) + "%");
  if (engine::Image* i = abilityImage.Get()) i->sprite = Sprite(AbilityIcon());
  // A video's price is no amount: the slot says it is free for watching.
  Write(priceText, price.Type == LockedType::Ads ? Localized("foodshop.free") : std::to_string(price.Value));
  if (engine::Image* i = priceImage.Get()) i->sprite = Sprite(static_cast<int>(price.Type));
  // A video is always at hand; coins and gems only while the balance covers the price.
  bool shortOfMoney = price.Type != LockedType::Ads && money < price.Value;
  if (engine::Text* t = priceText.Get()) t->color = shortOfMoney ? kPriceShortColor : kPriceColor;
}

engine::Vec2 ItemFoodShop::Point() const { return transform().Position().xy(); }
