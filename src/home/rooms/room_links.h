#pragma once
// What a room reaches of the home around it: the shared food table, the cat and the display,
// through the home's manager. None while there is no manager (a room placed on its own, a home
// being torn down).
#include "framework/event.h"
#include "home/rooms/room_parts.h"

namespace Home {

class Character;
class FoodTable;
class Info;

namespace room_links {

FoodTable* Table();
Character* Cat();
Info* Display();
// Shows or hides the room-switch controls of the display.
void SetChangeRoomUI(bool active);
// Listens to the clicks of the ButtonScaleAnimation on `button`; none when it has none.
Event<>::Subscription OnClick(engine::Object* button, Callback<> press);

// The fridge and the medicine box alike: a picture that shows open or closed, a small sign for
// each state, and the shared table out while it is open.
struct Lid {
  engine::Ref<engine::Image>& image;
  const std::string& open;
  const std::string& closed;
  engine::Ref<engine::Object>& signOpen;
  engine::Ref<engine::Object>& signClosed;
};
void ShowLid(const Lid& lid, bool active);
// The world x and y of `image`, else of `fallback`.
engine::Vec2 PositionOf(const engine::Ref<engine::Image>& image, const engine::Object& fallback);

}  // namespace room_links
}  // namespace Home
