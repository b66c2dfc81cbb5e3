/*
 * Finds the home's shared parts through HomeManager at each call and keeps no pointer, so a
 * missing manager yields null and the callers here test for it.
 */
#include "home/rooms/room_links.h"

#include "framework/widgets/button_scale_animation.h"
#include "home/character/character.h"
#include "home/home_manager.h"
#include "home/info.h"
#include "home/rooms/food_table.h"
#include "home/rooms/sprite_size.h"
#include "platform/scene/object.h"
#include "platform/scene/ui/image.h"

namespace Home::room_links {

FoodTable* Table() { return HomeManager::Instance ? HomeManager::Instance->foodTable.Get() : nullptr; }

Character* Cat() { return HomeManager::Instance ? HomeManager::Instance->character.Get() : nullptr; }

Info* Display() { return HomeManager::Instance ? HomeManager::Instance->info.Get() : nullptr; }

void SetChangeRoomUI(bool active) {
  if (Info* info = Display()) info->SetChangeRoomUI(active);
}

// An empty subscription comes back for a null button too, so a room's Awake can pass an unset
// field straight in.
Event<>::Subscription OnClick(engine::Object* button, Callback<> press) {
  ButtonScaleAnimation* b = button ? button->GetComponent<ButtonScaleAnimation>() : nullptr;
  if (!b) return {};
  return b->OnClick().Listen(std::move(press));
}

// The two signs get opposite states, so exactly one is switched on when both exist. The table is
// shared, so closing a lid hides it whichever room filled it.
void ShowLid(const Lid& lid, bool active) {
  if (engine::Image* image = lid.image.Get()) ShowSprite(*image, active ? lid.open : lid.closed);
  if (engine::Object* o = lid.signOpen.Get()) o->SetActive(active);
  if (engine::Object* o = lid.signClosed.Get()) o->SetActive(!active);
  if (FoodTable* t = Table()) t->Show(active);
}

engine::Vec2 PositionOf(const engine::Ref<engine::Image>& image, const engine::Object& fallback) {
  const engine::Image* i = image.Get();
  return (i ? i->transform() : fallback.transform()).Position().xy();
}

}  // namespace Home::room_links
