/*
 * Turns a room value into its name, with "?" for values outside the enum.
 */
#include "hospital/room_type.h"

namespace Hospital {

std::string_view RoomName(RoomType room) {
  switch (room) {
    case RoomType::None: return "None";
    case RoomType::HallRoom: return "HallRoom";
    case RoomType::DentistRoom: return "DentistRoom";
  }
  return "?";
}

}  // namespace Hospital
