#include "platform/base/late_assets.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
// The page lists what it fetches after the first frame (web/page.js, Module.purrLateFiles).
bool AssetArrivesLater(const std::string& path) {
  return EM_ASM_INT({
    var late = Module.purrLateFiles;
    return late && late.has(UTF8ToString($0)) ? 1 : 0;
  }, path.c_str()) != 0;
}
#else
bool AssetArrivesLater(const std::string&) { return false; }
#endif

}  // namespace engine
