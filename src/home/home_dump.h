#pragma once
// What the driver's dump tells about the home: the current room by name, the cat and the rooms,
// each null outside the home.
#include <string_view>

#include "home/room_type.h"
#include "platform/base/json.h"

namespace Home {

std::string_view RoomName(RoomType room);
engine::Json DumpRoom();
engine::Json DumpHomeCat();
// The bathroom: bath state, foam, scrubbed and shown marks; null outside the home.
engine::Json DumpBath();
// The kitchen: whether the fridge is open, the cat's mouth (world), the table's page and the
// slots of its shown pages ({type, count}).
engine::Json DumpKitchen();

}  // namespace Home
