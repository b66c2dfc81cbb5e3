#pragma once
// The food table shared by the kitchen's fridge and the bathroom's medicine box: shown while
// one of them is open, a pager of slots made by its grid as the stock needs them, filled with
// the foods of the kitchen or the medicines of the bathroom.
#include <vector>

#include "framework/event.h"
#include "home/rooms/room_parts.h"

class PageSwiper;
class PagedGrid;

namespace Home {

class ItemFood;

class FoodTable : public engine::Component {
 public:
  engine::Ref<engine::Image> table;
  std::string tableKitchen;
  std::string tableBathroom;
  engine::Ref<PageSwiper> pageSwiper;
  engine::Ref<PagedGrid> grid;             // the pages of slots
  engine::Ref<engine::Object> shopButton;  // the kitchen's own shop button on the table
  engine::Ref<engine::Object> food;        // points the tutorial's hand uses
  engine::Ref<engine::Object> medical;

  // Run time: the slots and pages the grid has made so far, shown or not, in display order.
  std::vector<engine::Ref<Home::ItemFood>> itemFoodList;
  std::vector<engine::Ref<engine::Object>> packList;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  // Prepares the table for the current room and shows it.
  void ShowItem();
  // Refills the slots from the stock for the current room.
  void InitItemFood();
  void Show(bool visible);
  bool IsShown() const;

  // Pages for `kinds` kinds in stock: one page even for none, so the empty slots offer the shop.
  int PagesFor(int kinds) const;

  engine::Vec2 FoodPosition() const;
  engine::Vec2 MedicalPosition() const;

 private:
  Event<>::Subscription _left;
  Event<>::Subscription _right;
};

}  // namespace Home
