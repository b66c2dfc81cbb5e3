#pragma once
// Files that arrive after the game has started: the browser build fetches its sounds and music
// once the first frame is on screen, so a reader that finds one of them missing waits for it
// rather than giving up on it. On a desktop every asset is there from the start.
#include <string>

namespace engine {

// Whether `path` (as the game opens it) is on its way.
bool AssetArrivesLater(const std::string& path);

}  // namespace engine
