#include "home/rooms/kitchen.h"

#include "core/game_manager.h"
#include "home/character/character.h"
#include "home/rooms/food_table.h"
#include "home/rooms/room_links.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/object.h"

namespace Home {

void Kitchen::Fields(engine::FieldVisitor& v) {
  v.Field("fridge", fridge);
  v.Field("fridgeClose", fridgeClose);
  v.Field("fridgeOpen", fridgeOpen);
  v.Field("notiClose", notiClose);
  v.Field("notiOpen", notiOpen);
}

void Kitchen::OnDisable() {
  // Leaving the kitchen closes the fridge without a sound.
  _activeFoodTable = false;
  ActiveFridge(false);
}

engine::Vec2 Kitchen::Position() const { return room_links::PositionOf(fridge, gameObject()); }

void Kitchen::ActiveFridge(bool active) {
  room_links::ShowLid({fridge, fridgeOpen, fridgeClose, notiOpen, notiClose}, active);
}

void Kitchen::DisableFoodTable() {
  _activeFoodTable = false;
  ActiveFridge(false);
  room_links::Sound(SoundType::FridgeClose);
}

void Kitchen::ShowItem() {
  // The tutorial's own opening of the fridge comes with the tutorial.
  if (GameManager::IsAction) return;
  _activeFoodTable = !_activeFoodTable;
  ActiveFridge(_activeFoodTable);
  Character* cat = room_links::Cat();
  if (_activeFoodTable) {
    room_links::Sound(SoundType::FridgeOpen);
    if (FoodTable* t = room_links::Table()) t->ShowItem();
    if (cat) {
      cat->StatePause();
      cat->BackToParent(true, true);
    }
    return;
  }
  room_links::Sound(SoundType::FridgeClose);
  if (cat) cat->StateContinue();
  room_links::SetChangeRoomUI(true);
}

}  // namespace Home
