#pragma once
// The test home with the kitchen entered through the home manager, a stock set kind by kind,
// and the player's drag of a slot's food to a world point.
#include <initializer_list>
#include <utility>

#include "cat_fixture.h"
#include "core/my_pref.h"
#include "framework/widgets/page_swiper.h"
#include "home/room_type.h"
#include "home/rooms/item_food.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text.h"

namespace home_test {

struct Kitchen : CatHome {
  Kitchen() {
    // Nothing in stock but what a test gives.
    for (const Food& f : GameState::Current().Food().Foods()) Stock(f.Type, 0);
    Find("Living")->SetActive(false);
    hm->SwitchRoom(Home::RoomType::Kitchen);
    Frame();
  }

  void Stock(FoodType type, int count) {
    Food* f = GameState::Current().Food().GetFood(type);
    f->Current = 0;
    if (count > 0) GameState::Current().Food().BuyFood(*f, count);
  }
  void Stock(std::initializer_list<std::pair<FoodType, int>> kinds) {
    for (auto [t, n] : kinds) Stock(t, n);
  }
  Home::FoodTable& Table() { return *hm->foodTable.Get(); }
  Home::ItemFood& Slot(std::size_t i) { return *Table().itemFoodList.at(i).Get(); }
  std::string Count(std::size_t i) { return Slot(i).countText->text; }
  void OpenFridge() {
    hm->kitchen->ShowItem();
    Frame();
  }
  int Current(FoodType type) { return GameState::Current().Food().GetFood(type)->Current; }
  engine::Vec2 FoodAt(std::size_t i) { return Slot(i).foodImage->transform().Position().xy(); }
  // Where the food must be let go so that its bite point lands on `target`.
  engine::Vec2 HoldFor(std::size_t i, engine::Vec2 target) {
    engine::Object& food = Slot(i).foodImage->gameObject();
    engine::Vec2 bite = food.Child(0) ? food.Child(0)->transform().Position().xy() : FoodAt(i);
    return target - (bite - FoodAt(i));
  }
  // Presses slot i's food, drags it in small steps and lets it go at `to`.
  void DragFood(std::size_t i, engine::Vec2 to) {
    engine::Vec2 from = FoodAt(i);
    Press(from);
    for (int k = 1; k <= 10; ++k) Move(from + (to - from) * (float(k) / 10));
    Release(to);
  }
  void FeedSlot(std::size_t i) { DragFood(i, HoldFor(i, cat->MouthPosition())); }
};

}  // namespace home_test
