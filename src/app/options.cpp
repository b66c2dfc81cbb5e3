#include "app/options.h"

#include <charconv>
#include <cstring>

namespace app {

const char* UsageText() {
  return "usage: purrloft [--scene NAME] [--frames N] [--store FILE] [--trace-input]\n"
         "       purrloft --headless [--store FILE] [--clock YYYY-MM-DDTHH:MM:SS] [--seed N] [--scene NAME]\n"
         "                [--script FILE|-]\n";
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](const char* what) -> const char* {
      if (i + 1 >= argc) {
        error = a + " needs " + what;
        return nullptr;
      }
      return argv[++i];
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--trace-input") {
      o.traceInput = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--store") {
      const char* v = value("a file");
      if (!v) return std::nullopt;
      o.storePath = v;
    } else if (a == "--clock") {
      const char* v = value("a time YYYY-MM-DDTHH:MM:SS");
      if (!v) return std::nullopt;
      o.clock = engine::DateTime::Parse(v);
      if (!o.clock) {
        error = std::string("--clock: not a time YYYY-MM-DDTHH:MM:SS: ") + v;
        return std::nullopt;
      }
    } else if (a == "--seed") {
      const char* v = value("a number");
      if (!v) return std::nullopt;
      std::uint64_t s = 0;
      auto [p, ec] = std::from_chars(v, v + std::strlen(v), s);
      if (ec != std::errc() || *p) {
        error = std::string("--seed: not a number: ") + v;
        return std::nullopt;
      }
      o.seed = s;
    } else if (a == "--script") {
      const char* v = value("a file or -");
      if (!v) return std::nullopt;
      o.script = v;
    } else if (a == "--scene") {
      const char* v = value("a scene name");
      if (!v) return std::nullopt;
      o.scene = v;
    } else if (a == "--frames") {
      const char* v = value("a number of frames");
      if (!v) return std::nullopt;
      int n = 0;
      auto [p, ec] = std::from_chars(v, v + std::strlen(v), n);
      if (ec != std::errc() || *p || n <= 0) {
        error = std::string("--frames: not a positive number: ") + v;
        return std::nullopt;
      }
      o.frames = n;
    } else {
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace app
