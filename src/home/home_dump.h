#pragma once
// What the driver's dump tells about the home: the current room by name, the cat, the rooms, the
// level panel and the tutorial's overlay, each null outside the home (the overlay also outside
// a tutorial).
#include <string_view>

#include "home/room_type.h"
#include "platform/base/json.h"

namespace Home {

std::string_view RoomName(RoomType room);
engine::Json DumpRoom();
engine::Json DumpHomeCat();
// The tutorial's overlay: its next room button, hand, dimming and money bar; null without one.
engine::Json DumpTutorial();
// The kitchen: whether the fridge is open, the cat's mouth (world), the table's page and the
// slots of its shown pages ({type, count}).
engine::Json DumpKitchen();
// The bathroom: bath state, foam, scrubbed and shown marks; null outside the home.
engine::Json DumpBath();
// The bedroom: {isBed, sleeping, tick}.
engine::Json DumpBed();
// The level panel: {face, shown, level, exp, fill, badge, levelUp {text, fill}, sentence, reward, next, miniGame, coinLabel}.
engine::Json DumpProfile();

}  // namespace Home
