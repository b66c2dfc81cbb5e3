/*
 * Fills the one table that kitchen and bathroom share, with food in the first and medicine in the
 * second. InitItemFood counts the kinds in stock, turns that into pages, builds the grid and only
 * then fills its slots and sets up the pager. In other rooms the page count stays 0.
 */
#include "home/rooms/food_table.h"

#include <algorithm>

#include "core/game_state.h"
#include "framework/widgets/page_swiper.h"
#include "framework/widgets/paged_grid.h"
#include "home/home_manager.h"
#include "home/rooms/item_food.h"
#include "home/rooms/room_links.h"
#include "home/rooms/sprite_size.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/ui/image.h"
#include "shared/food_icon.h"

namespace Home {

namespace {

// Without a home manager the room counts as Living, which gives a table with no pages.
RoomType CurrentRoom() { return HomeManager::Instance ? HomeManager::Instance->CurrentRoomType() : RoomType::Living; }

}  // namespace

void FoodTable::Fields(engine::FieldVisitor& v) {
  v.Field("table", table);
  v.Field("tableKitchen", tableKitchen);
  v.Field("tableBathroom", tableBathroom);
  v.Field("pageSwiper", pageSwiper);
  v.Field("grid", grid);
  v.Field("shopButton", shopButton);
  v.Field("food", food);
  v.Field("medical", medical);
}

void FoodTable::Awake() {
  if (!grid) engine::Log::Warning("FoodTable: no grid; the table shows no slot");
  PageSwiper* pager = pageSwiper.Get();
  if (!pager) return;
  // The pager's arrows flip a page as a swipe does.
  engine::Ref<PageSwiper> ref(*pager);
  _left = room_links::OnClick(pager->btnLeft.Get(), engine::WhileAlive(ref, [](PageSwiper& p) { p.Previous(); }));
  _right = room_links::OnClick(pager->btnRight.Get(), engine::WhileAlive(ref, [](PageSwiper& p) { p.Next(); }));
}

// The room-switch controls stay off until whoever closes the table turns them on, as
// BathRoom::ShowItem does.
void FoodTable::ShowItem() {
  bool kitchen = CurrentRoom() == RoomType::Kitchen;
  if (engine::Object* shop = shopButton.Get()) shop->SetActive(kitchen);
  InitItemFood();
  room_links::SetChangeRoomUI(false);
}

int FoodTable::PagesFor(int kinds) const {
  const PagedGrid* g = grid.Get();
  // With nothing in stock there is still one page, all of it free slots; without a grid there are
  // none.
  return g ? std::max(1, g->PagesFor(kinds)) : 0;
}

void FoodTable::InitItemFood() {
  RoomType room = CurrentRoom();
  const FoodStock& stock = GameState::Current().Food();
  bool kitchen = room == RoomType::Kitchen;
  bool bathroom = room == RoomType::Bathroom;
  int pages = 0;
  if (engine::Image* image = table.Get()) {
    if (kitchen) ShowSprite(*image, tableKitchen);
    else if (bathroom) ShowSprite(*image, tableBathroom);
    else if (auto size = SpriteSize(image->sprite)) image->transform().SetSizeDelta(*size);
  }
  if (kitchen || bathroom) pages = PagesFor(kitchen ? stock.TotalExistFood() : stock.TotalExistMedicine());
  if (PagedGrid* g = grid.Get()) {
    // Whole pages: the slots after the last kind show "+".
    g->Build(pages * g->slotsPerPage);
    // Taken after Build, so that both lists match the page count just set.
    itemFoodList = g->SlotsOf<ItemFood>();
    packList = g->Pages();
  }
  // Every slot is cleared first, so one that receives no kind below does not keep an earlier one.
  for (auto& slot : itemFoodList)
    if (ItemFood* s = slot.Get()) s->Init();
  std::size_t index = 0;
  if (kitchen || bathroom) {
    for (const Food& f : stock.Foods()) {
      // In the bathroom `bathroom` is true and plain food is skipped; in the kitchen it is false
      // and medicine is skipped. Kinds that have run out take no slot.
      if (f.medicine != bathroom || f.Current <= 0) continue;
      // Also ends the loop at once when there are no slots.
      if (index >= itemFoodList.size()) break;
      if (ItemFood* s = itemFoodList[index].Get()) s->Init(f.Type, FoodIcon(f.Type), f.Current);
      ++index;
    }
  }
  // The pager gets the same count the grid was built with, so both agree on the last page.
  if (PageSwiper* pager = pageSwiper.Get()) pager->Init(pages);
}

void FoodTable::Show(bool visible) { gameObject().SetActive(visible); }

// False under a hidden parent, even after Show(true).
bool FoodTable::IsShown() const { return gameObject().activeInHierarchy(); }

engine::Vec2 FoodTable::FoodPosition() const {
  engine::Object* o = food.Get();
  // Falls back to the table's own position when no food object is set.
  return o ? o->transform().Position().xy() : transform().Position().xy();
}

engine::Vec2 FoodTable::MedicalPosition() const {
  engine::Object* o = medical.Get();
  return o ? o->transform().Position().xy() : transform().Position().xy();
}

}  // namespace Home
