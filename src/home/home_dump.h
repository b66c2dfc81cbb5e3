#pragma once
// What the driver's dump tells about the home: the current room by name and the cat, each null
// outside the home.
#include <string_view>

#include "home/room_type.h"
#include "platform/base/json.h"

namespace Home {

std::string_view RoomName(RoomType room);
engine::Json DumpRoom();
engine::Json DumpHomeCat();
// The kitchen: whether the fridge is open, the cat's mouth (world), the table's page and the
// slots of its shown pages ({type, count}).
engine::Json DumpKitchen();

}  // namespace Home
