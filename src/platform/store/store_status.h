#pragma once
// Whether the game's saves reach the disk right now, and if not, why, in words a player can read.
#include <string>

namespace engine {

struct StoreStatus {
  bool writable = true;
  // Empty when writable; else a short reason such as "the disk is full".
  std::string reason;
};

}  // namespace engine
