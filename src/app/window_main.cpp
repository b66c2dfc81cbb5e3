#include "app/window_main.h"

#include <iostream>

namespace app {

int RunWindow(const Options&, std::chrono::steady_clock::time_point) {
  std::cerr << "purrloft: the window is not available in this build; try purrloft --headless\n";
  return 1;
}

}  // namespace app
