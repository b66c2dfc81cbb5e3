// catgen [ASSET_DIR [OUT_FILE]]: writes the cat's skeleton from its pictures and motion tables.
// Defaults: ./assets and ASSET_DIR/skeletons/cat.json.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "../common/skeleton_file.h"
#include "catgen.h"

namespace catgen {

std::string Pretty(const engine::Json& j, int indent) { return skeleton_file::Pretty(j, indent); }

}  // namespace catgen

int main(int argc, char** argv) {
  std::string assets = argc > 1 ? argv[1] : "assets";
  std::string out = argc > 2 ? argv[2] : assets + "/skeletons/cat.json";
  engine::Json cat;
  std::string error;
  if (!catgen::BuildCat(assets, cat, error)) {
    std::fprintf(stderr, "catgen: %s\n", error.c_str());
    return 1;
  }
  // Opening truncates the file, so it waits until BuildCat has succeeded; a failed build leaves
  // the previous skeleton in place.
  std::ofstream f(out);
  f << catgen::Pretty(cat) << "\n";
  // Also catches a failed open, for instance when the target directory doesn't exist, as ofstream
  // creates none.
  if (!f) {
    std::fprintf(stderr, "catgen: cannot write %s\n", out.c_str());
    return 1;
  }
  std::printf("catgen: wrote %s (%zu animations, %zu skins)\n", out.c_str(), cat["animations"].size(), cat["skins"].size());
  return 0;
}
