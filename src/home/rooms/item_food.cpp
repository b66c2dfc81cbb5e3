/*
 * Carries a food from its slot to the cat's mouth and settles the meal. A press opens the mouth if
 * Accepts agrees, a drag moves the picture onto the table's object, and the release lets Drop test
 * the bite point before PutBack returns the picture. Accepts is asked at all three steps because
 * the stock or the tutorial lock may change while a finger is down. The slot stores just a kind
 * and looks its count up in GameState, so the badge's text never decides whether a meal is
 * possible.
 */
#include "home/rooms/item_food.h"

#include <string>

#include "core/game_manager.h"
#include "core/game_state.h"
#include "core/my_pref.h"
#include "core/tutorial_script.h"
#include "framework/collision/collider_graphic.h"
#include "home/character/character.h"
#include "home/home_manager.h"
#include "home/home_screens.h"
#include "home/rooms/food_table.h"
#include "home/rooms/room_links.h"
#include "home/rooms/sprite_size.h"
#include "platform/engine/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text.h"

namespace Home {

void ItemFood::Fields(engine::FieldVisitor& v) {
  v.Field("foodImage", foodImage);
  v.Field("shopButton", shopButton);
  v.Field("countText", countText);
  v.Field("mouthMask", mouthMask);
  v.Field("btnMore", btnMore);
}

void ItemFood::Awake() {
  // Read before any drag moves the picture; PutBack returns it to this local position, which is
  // relative to the slot.
  if (engine::Image* image = foodImage.Get()) _basePosition = image->transform().LocalPosition();
  _shopClick = room_links::OnClick(shopButton.Get(), engine::WhileAlive(engine::Ref<ItemFood>(*this), [](ItemFood& s) { s.ButtonShop(); }));
}

// A slot hidden in mid-drag gets its picture back, which would otherwise stay parented to the
// table.
void ItemFood::OnDisable() { PutBack(); }

void ItemFood::Init() {
  type = FoodType::Empty;
  if (engine::Image* image = foodImage.Get()) {
    image->sprite.clear();
    image->gameObject().SetActive(false);
  }
  if (engine::Text* t = countText.Get()) t->text = "+";
  if (engine::Object* badge = btnMore.Get()) {
    badge->transform().SetLocalScale({kPlusScale, kPlusScale, 1});
    badge->transform().SetAnchoredPosition(kPlusPosition);
  }
  if (engine::Object* shop = shopButton.Get()) shop->SetActive(true);
}

void ItemFood::Init(FoodType foodType, const std::string& icon, int value) {
  type = foodType;
  if (engine::Image* image = foodImage.Get()) {
    ShowSprite(*image, icon);
    image->gameObject().SetActive(true);
  }
  if (engine::Text* t = countText.Get()) t->text = std::to_string(value);
  if (engine::Object* badge = btnMore.Get()) {
    badge->transform().SetLocalScale({1, 1, 1});
    badge->transform().SetAnchoredPosition(kCountPosition);
  }
  if (engine::Object* shop = shopButton.Get()) shop->SetActive(false);
}

bool ItemFood::Unlocked() { return !GameManager::IsAction || GameManager::Guide().Asks(tutorial_action::Feed); }

// Null for an empty slot, a null from GetFood or a count of 0, so a non-null result has at least
// one unit to use.
Food* ItemFood::InStock() const {
  if (type == FoodType::Empty) return nullptr;
  Food* food = GameState::Current().Food().GetFood(type);
  return food && food->Current > 0 ? food : nullptr;
}

bool ItemFood::Accepts() const {
  const engine::Image* image = foodImage.Get();
  return Unlocked() && image && image->gameObject().activeSelf() && InStock();
}

void ItemFood::OnPointerDown(const engine::PointerEventData&) {
  if (!Accepts()) return;
  _pressed = true;
  if (Character* cat = room_links::Cat()) cat->Taste(true);
}

void ItemFood::OnDrag(const engine::PointerEventData& e) {
  if (!_pressed || !Accepts()) return;
  engine::Image* image = foodImage.Get();
  FoodTable* table = gameObject().GetComponentInParent<FoodTable>();
  if (!image) return;
  // Held above every slot and page of the table while it travels.
  if (table && image->gameObject().parent() != &table->gameObject()) image->gameObject().SetParent(&table->gameObject(), true);
  engine::Vec3 at = engine::Engine::Current().camera().ScreenToWorldPoint(e.position);
  image->transform().SetPosition({at.x, at.y, 0});
  _held = true;
}

// Drop reads the bite point where the picture was let go, so PutBack has to come after it. A
// release without an accepted press skips the meal but still returns the picture.
void ItemFood::OnPointerUp(const engine::PointerEventData&) {
  if (!_pressed) return PutBack();
  _pressed = false;
  Drop();
  PutBack();
}

void ItemFood::Drop() {
  Food* food = Accepts() ? InStock() : nullptr;
  engine::Image* image = foodImage.Get();
  Character* cat = room_links::Cat();
  if (!image) return;
  // The bite point is the picture's first child; a picture without one bites at its centre.
  engine::Object* bite = image->gameObject().Child(0);
  engine::Vec2 point = (bite ? bite->transform() : image->transform()).Position().xy();
  if (!food || !PhysicGraphic::FindCast(point, std::uint32_t(mouthMask))) {
    // Anywhere but the mouth costs nothing.
    if (cat) cat->Taste(false);
    return;
  }
  FoodType eaten = type;
  int ability = food->Ability;
  // The stock, the needs, the experience and any level with its reward: one meal, one commit.
  const auto meal = MyPref::Transaction();
  GameState::Current().Food().UseFood(*food, 1);
  if (cat) cat->Eating(eaten, ability);
  // With 3 in stock, one unit leaves 2 and the badge just changes to "2"; with 1 it leaves 0 and
  // the slot turns into a shop slot below.
  if (food->Current > 0) {
    if (engine::Text* t = countText.Get()) t->text = std::to_string(food->Current);
    return;
  }
  if (engine::Text* t = countText.Get()) t->text = "+";
  image->gameObject().SetActive(false);
  if (engine::Object* shop = shopButton.Get()) shop->SetActive(true);
  // The kinds after it move up a slot.
  if (FoodTable* table = gameObject().GetComponentInParent<FoodTable>()) table->ShowItem();
}

// Works whether or not a drag took place: the parent changes only if the picture was moved, while
// index and position are set each time. The parent comes first, as the local position is measured
// from it.
void ItemFood::PutBack() {
  engine::Image* image = foodImage.Get();
  _held = false;
  if (!image) return;
  engine::Object& o = image->gameObject();
  if (o.parent() != &gameObject()) o.SetParent(&gameObject(), false);
  o.SetSiblingIndex(1);
  o.transform().SetLocalPosition(_basePosition);
}

// Does nothing while IsAction is set or when the guide disallows SlotShop. The close callback is
// tied to this slot's life and refills the table, so bought foods appear without reopening it.
void ItemFood::ButtonShop() {
  if (GameManager::IsAction || !GameManager::Guide().Allows(tutorial_action::SlotShop)) return;
  RoomType room = HomeManager::Instance ? HomeManager::Instance->CurrentRoomType() : RoomType::Living;
  ScreenRequest request;
  request.screen = Screen::Shop;
  request.page = room == RoomType::Kitchen ? 2 : 1;
  request.close = engine::WhileAlive(engine::Ref<ItemFood>(*this), [](ItemFood& s) {
    if (FoodTable* table = s.gameObject().GetComponentInParent<FoodTable>()) table->InitItemFood();
  });
  OpenScreen(std::move(request));
}

}  // namespace Home
