#pragma once
#include <cstdint>

namespace Home {

// The four rooms of the home; a room's value is also the index of the need it serves.
enum class RoomType : int32_t { Living = 0, Kitchen = 1, Bathroom = 2, Bedroom = 3 };

}  // namespace Home
