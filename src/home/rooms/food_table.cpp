#include "home/rooms/food_table.h"

#include "home/home_manager.h"
#include "home/rooms/room_links.h"
#include "home/rooms/sprite_size.h"
#include "platform/scene/object.h"
#include "platform/scene/ui/image.h"

namespace Home {

void FoodTable::Fields(engine::FieldVisitor& v) {
  v.Field("table", table);
  v.Field("tableKitchen", tableKitchen);
  v.Field("tableBathroom", tableBathroom);
  v.Field("shopButton", shopButton);
  v.Field("food", food);
  v.Field("medical", medical);
}

void FoodTable::ShowItem() {
  bool kitchen = HomeManager::Instance && HomeManager::Instance->CurrentRoomType() == RoomType::Kitchen;
  if (engine::Object* shop = shopButton.Get()) shop->SetActive(kitchen);
  InitItemFood();
  room_links::SetChangeRoomUI(false);
}

void FoodTable::InitItemFood() {
  // The table wears the picture of the room it is opened in; its slots of food and medicine
  // come with the feeding.
  RoomType room = HomeManager::Instance ? HomeManager::Instance->CurrentRoomType() : RoomType::Living;
  engine::Image* image = table.Get();
  if (!image) return;
  if (room == RoomType::Kitchen) ShowSprite(*image, tableKitchen);
  else if (room == RoomType::Bathroom) ShowSprite(*image, tableBathroom);
}

void FoodTable::Show(bool visible) { gameObject().SetActive(visible); }

bool FoodTable::IsShown() const { return gameObject().activeInHierarchy(); }

engine::Vec2 FoodTable::FoodPosition() const {
  engine::Object* o = food.Get();
  return o ? o->transform().Position().xy() : transform().Position().xy();
}

engine::Vec2 FoodTable::MedicalPosition() const {
  engine::Object* o = medical.Get();
  return o ? o->transform().Position().xy() : transform().Position().xy();
}

}  // namespace Home
