#pragma once
#include <chrono>

#include "app/options.h"

namespace app {
// Plays the game in a window until it is closed (or for --frames N frames).
int RunWindow(const Options& options, std::chrono::steady_clock::time_point processStart);
}  // namespace app
