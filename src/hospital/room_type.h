#pragma once
// The hospital's rooms. None is leaving the hospital.
#include <cstdint>
#include <string_view>

namespace Hospital {

enum class RoomType : std::int32_t { None = 0, HallRoom = 1, DentistRoom = 2 };

std::string_view RoomName(RoomType room);

}  // namespace Hospital
