/*
 * Binds a grid view to one display index and draws its item's state. Taps go back to the shop with
 * the index given at binding, and the shop changes the item and then draws the view again.
 * SetItemFashion sets the picture and the taps, while SetState sets the frame, lock, badge and
 * remove button. After the shop reorders its items, both must run again for the view to match its
 * index.
 */
#include "shared/panels/fashion_shop_item.h"

#include "core/game_state.h"
#include "framework/widgets/button_scale_animation.h"
#include "platform/scene/object.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text.h"
#include "shared/panels/fashion_shop.h"
#include "shared/sprite_size.h"

void FashionShopItem::Fields(engine::FieldVisitor& v) {
  v.Field("bg", bg);
  v.Field("icon", icon);
  v.Field("coin", coin);
  v.Field("gem", gem);
  v.Field("ads", ads);
  v.Field("locked", locked);
  v.Field("button", button);
  v.Field("btns", btns);
  v.Field("close", close);
}

void FashionShopItem::SetItemFashion(FashionShop& shop, int id, const std::string& avt) {
  _id = id;
  // Old subscriptions are dropped first, or a reused view would also answer taps for its earlier
  // index.
  _taps.clear();
  engine::Ref<FashionShop> owner(shop);
  auto bind = [&](ButtonScaleAnimation* b, void (FashionShop::*handler)(int)) {
    if (!b) return;
    _taps.push_back(b->OnClick().Listen(engine::WhileAlive(owner, [handler, id](FashionShop& s) { (s.*handler)(id); })));
  };
  bind(button.Get(), &FashionShop::ButtonSelectFashion);
  // All the badge buttons share one handler, as the shop reads the price type from the item
  // itself.
  for (const auto& b : btns) bind(b.Get(), &FashionShop::ButtonUnlockFashion);
  bind(close.Get(), &FashionShop::ButtonClearFashion);
  if (engine::Image* i = icon.Get()) ShowSprite(*i, avt);
}

engine::Text* FashionShopItem::PriceText(const engine::Ref<engine::Object>& badge) const {
  engine::Object* b = badge.Get();
  engine::Object* label = b ? b->Child(1) : nullptr;
  return label ? label->GetComponent<engine::Text>() : nullptr;
}

void FashionShopItem::SetState(const std::string& stateIcon, DataState state, const DataStateLocked& stateLocked) {
  if (engine::Image* b = bg.Get()) b->sprite = stateIcon;
  // All badges are hidden first, since a reused view may still show another price type.
  for (const auto* badge : {&coin, &gem, &ads})
    if (engine::Object* o = badge->Get()) o->SetActive(false);
  if (engine::Object* c = close.Get() ? &close.Get()->gameObject() : nullptr) c->SetActive(state == DataState::Using);
  if (engine::Object* l = locked.Get()) l->SetActive(state == DataState::Locked);
  // An owned item needs no price, so its badges stay hidden.
  if (state != DataState::Locked) return;

  if (stateLocked.Type == LockedType::Ads) {
    if (engine::Object* a = ads.Get()) a->SetActive(true);
    return;
  }
  const engine::Ref<engine::Object>& badge = stateLocked.Type == LockedType::Gem ? gem : coin;
  if (engine::Object* o = badge.Get()) o->SetActive(true);
  int money = GameState::Current().Wallet().Balance(stateLocked.Type);
  if (engine::Text* t = PriceText(badge)) {
    t->text = std::to_string(stateLocked.Value);
    // Red only while the money is short of the price; exactly enough buys it.
    t->color = money < stateLocked.Value ? engine::Color{1, 0, 0, 1} : engine::Color::White();
  }
}
