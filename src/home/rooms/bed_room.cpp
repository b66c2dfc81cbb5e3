#include "home/rooms/bed_room.h"

#include "core/game_manager.h"
#include "home/character/character.h"
#include "home/rooms/room_links.h"
#include "platform/scene/ui/image.h"
#include "home/rooms/sprite_size.h"
#include "platform/scene/object.h"
#include "platform/scene/ui/image.h"

namespace Home {

void BedRoom::Fields(engine::FieldVisitor& v) {
  v.Field("bedTarget", bedTarget);
  v.Field("night", night);
  v.Field("lamp", lamp);
  v.Field("lampOn", lampOn);
  v.Field("lampOff", lampOff);
}

void BedRoom::OnDisable() {
  // Leaving the bedroom wakes the cat and empties the bed.
  bool wasBed = isBed;
  GoToLight();
  if (!wasBed) return;
  if (Character* cat = room_links::Cat()) cat->Sleeping(false);
}

engine::Object* BedRoom::BedTarget() const { return bedTarget.Get(); }

engine::Vec2 BedRoom::Position() const { return room_links::PositionOf(lamp, gameObject()); }

void BedRoom::GoToLight() {
  isBed = false;
  GameManager::IsSleeping = false;
  if (engine::Object* n = night.Get()) n->SetActive(false);
  if (engine::Image* l = lamp.Get()) ShowSprite(*l, lampOn);
}

}  // namespace Home
