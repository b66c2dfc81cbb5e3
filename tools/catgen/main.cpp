// catgen [ASSET_DIR [OUT_FILE]]: writes the cat's skeleton from its pictures and motion tables.
// Defaults: ./assets and ASSET_DIR/skeletons/cat.json.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "catgen.h"

namespace catgen {
namespace {

// Whole numbers print without a trailing ".0".
std::string Scalar(const engine::Json& j) {
  if (j.is_number_float()) {
    double v = j.get<double>();
    // The 1e9 bound keeps the cast to long long in range; 2.0 gives "2", while 2.5 and NaN fail
    // the test and fall through to dump().
    if (v == std::floor(v) && std::fabs(v) < 1e9) return std::to_string((long long)v);
  }
  return j.dump();
}

bool Short(const engine::Json& j) {
  if (!j.is_structured()) return true;
  // Measured on the compact dump, without the spaces Inline adds, so a printed line can run
  // somewhat past 96 characters.
  std::string flat = j.dump();
  return flat.size() <= 96;
}

std::string Inline(const engine::Json& j) {
  if (!j.is_structured()) return Scalar(j);
  std::string s = j.is_object() ? "{ " : "[ ";
  bool first = true;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!first) s += ", ";
    first = false;
    // Wrapping the key in a Json makes dump() add the quotes and escapes.
    if (j.is_object()) s += engine::Json(it.key()).dump() + ": ";
    s += Inline(*it);
  }
  if (first) return j.is_object() ? "{}" : "[]";
  return s + (j.is_object() ? " }" : " ]");
}

}  // namespace

// Each nested value is tested afresh, so a long object breaks up while its short children stay on
// one line. The caller has already indented the opening bracket; only children and the closing
// bracket are padded here.
std::string Pretty(const engine::Json& j, int indent) {
  if (Short(j)) return Inline(j);
  std::string pad(std::size_t(indent + 2), ' ');
  std::string s = j.is_object() ? "{\n" : "[\n";
  bool first = true;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!first) s += ",\n";
    first = false;
    s += pad;
    if (j.is_object()) s += engine::Json(it.key()).dump() + ": ";
    s += Pretty(*it, indent + 2);
  }
  return s + "\n" + std::string(std::size_t(indent), ' ') + (j.is_object() ? "}" : "]");
}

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
