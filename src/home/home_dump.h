#pragma once
// What the driver's dump tells about the home: the current room by name, the cat, the bedroom
// and the level panel, each null outside the home.
#include <string_view>

#include "home/room_type.h"
#include "platform/base/json.h"

namespace Home {

std::string_view RoomName(RoomType room);
engine::Json DumpRoom();
engine::Json DumpHomeCat();
// The bedroom: {isBed, sleeping, tick}.
engine::Json DumpBed();
// The level panel: {face, shown, level, exp, fill, badge, levelUp {text, fill}, sentence, reward, next, miniGame, coinLabel}.
engine::Json DumpProfile();

}  // namespace Home
