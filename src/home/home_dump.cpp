#include "home/home_dump.h"

#include "home/character/character.h"
#include "framework/widgets/page_swiper.h"
#include "home/home_manager.h"
#include "home/rooms/bath_room.h"
#include "home/rooms/food_table.h"
#include "home/rooms/item_food.h"
#include "home/rooms/kitchen.h"
#include "platform/scene/object.h"
#include "platform/scene/ui/text.h"

namespace Home {

std::string_view RoomName(RoomType room) {
  switch (room) {
    case RoomType::Living: return "Living";
    case RoomType::Kitchen: return "Kitchen";
    case RoomType::Bathroom: return "Bathroom";
    case RoomType::Bedroom: return "Bedroom";
  }
  return "Living";
}

engine::Json DumpRoom() {
  HomeManager* home = HomeManager::Instance;
  if (!home) return nullptr;
  return std::string(RoomName(home->CurrentRoomType()));
}

engine::Json DumpHomeCat() {
  HomeManager* home = HomeManager::Instance;
  const Character* cat = home ? home->Character() : nullptr;
  if (!cat) return nullptr;
  return cat->DumpCat();
}

engine::Json DumpBath() {
  HomeManager* home = HomeManager::Instance;
  const BathRoom* bath = home ? home->BathRoom() : nullptr;
  if (!bath) return nullptr;
  return bath->DumpBath();
}

engine::Json DumpKitchen() {
  HomeManager* home = HomeManager::Instance;
  const Kitchen* kitchen = home ? home->Kitchen() : nullptr;
  const FoodTable* table = home ? home->FoodTable() : nullptr;
  if (!kitchen || !table) return nullptr;
  engine::Json slots = engine::Json::array();
  // Only the slots of the pages shown, so a script sees what the player sees.
  for (const auto& ref : table->itemFoodList) {
    const ItemFood* slot = ref.Get();
    if (!slot || !slot->gameObject().activeInHierarchy()) continue;
    const engine::Text* count = slot->countText.Get();
    slots.push_back({{"type", slot->type == FoodType::Empty ? "Empty" : std::string(FoodTypeName(slot->type))},
                     {"count", count ? count->text : ""}});
  }
  const PageSwiper* pager = table->pageSwiper.Get();
  const Character* cat = home->Character();
  engine::Vec2 mouth = cat ? cat->MouthPosition() : engine::Vec2{};
  return {{"fridgeOpen", kitchen->ActiveFoodTable()},
          {"mouth", {{"x", mouth.x}, {"y", mouth.y}}},
          {"table", table->IsShown()},
          {"page", pager ? pager->currentPage : 1},
          {"pages", pager ? pager->maxPage : 1},
          {"slots", slots}};
}

}  // namespace Home
