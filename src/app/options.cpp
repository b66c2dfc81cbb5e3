/*
 * Turns argv into an Options value in one left-to-right pass that stops at the first bad option
 * with a message in `error`. Each option that takes a value pulls it through a shared lambda that
 * moves the loop index on, and checks it at once. What depends on the whole command line, such as
 * options that exclude each other and the default settings path, is settled after the loop, so the
 * order of the options does not matter there.
 */
#include "app/options.h"

#include <cctype>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "app/excerpt.h"
#include "app/settings_file.h"
#include "core/developer_switches.h"

namespace app {

// Written by hand, not derived from the branches of ParseOptions: a new option or value has to be
// added in both places.
const char* UsageText() {
  return "usage: purrloft [--scene NAME] [--frames N] [--store FILE] [--language en|vi] [--trace-input]\n"
         "       purrloft --headless [--store FILE] [--clock YYYY-MM-DDTHH:MM:SS] [--seed N] [--scene NAME]\n"
         "                [--language en|vi] [--script FILE|-]\n"
         "       both also take [--remote-config FILE] [--remote-config-fail dependency|fetch]\n"
         "                and [--settings FILE] [--switch NAME[=on|off]]...   developer switches:\n"
         "                isTestAD isTestVideoReward isTestCoin isDisableLog isMarketing isSkipTutorial\n"
         "                and [--ads NAME=VALUE]...   how the local ads answer: fill=on|off load-fails=N\n"
         "                show-fails=on|off reward=before-close|after-close network=on|off\n"
         "                ready-delay=SECONDS consent-fail=none|update|form\n"
         "       purrloft --restore-backup [N] [--store FILE]   list the save's backups, or bring back number N\n";
}

namespace {

// Why `path` cannot be the file an option names (`kind`), or empty when it can be.
std::string FileProblem(const std::string& option, const std::string& path, const char* kind) {
  // Tested first because is_directory is simply false for an empty path, which would let it pass.
  if (path.empty()) return option + " needs a file name";
  std::error_code ec;
  // The error_code overload reports a failed lookup as false instead of throwing. A path that does
  // not exist passes too, so whether the file must exist is left to the callers.
  if (std::filesystem::is_directory(path, ec)) return option + ": " + Excerpt(path) + " is a folder, not " + kind;
  return {};
}

// A scene is named, never reached by a path: a name cannot leave the scene folder.
bool IsSceneName(const std::string& name) {
  if (name.empty()) return false;
  // isalnum is undefined for negative values, which a plain char may hold for bytes above 0x7F,
  // hence the cast. Dots and slashes fail the test, so "../Home" is refused.
  for (char ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_' && ch != '-') return false;
  return true;
}

// "NAME", "NAME=on" or "NAME=off" of a developer switch; false when it is none of them.
bool ParseSwitch(const std::string& text, std::pair<std::string, bool>& out) {
  std::size_t eq = text.find('=');
  // Without a '=' `eq` is npos and substr takes the whole text, so "isTestAD" means on.
  // "isTestAD=" leaves an empty value, which is refused below.
  out.first = text.substr(0, eq);
  std::string value = eq == std::string::npos ? "on" : text.substr(eq + 1);
  // `out.first` is already written by now, so a caller must drop `out` when this returns false.
  if (!IsDeveloperSwitchName(out.first) || (value != "on" && value != "off")) return false;
  out.second = value == "on";
  return true;
}

}  // namespace

// A repeated option replaces its earlier value, except that --switch appends and --ads keeps
// working on the same AdOptions.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options o;
  bool settingsNamed = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Captures `i` by reference: for "--seed 7" it steps onto "7", and the loop's own ++i then
    // reaches the next option. The argument is taken as it stands, even with a leading dash, and
    // null means argv ran out and `error` is set.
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
      // An empty path would mean the player's own save, which a run with --store must not touch.
      error = FileProblem(a, o.storePath, "a save file");
      if (!error.empty()) return std::nullopt;
    } else if (a == "--settings") {
      const char* v = value("a file");
      if (!v) return std::nullopt;
      o.settingsPath = v;
      settingsNamed = true;
      error = FileProblem(a, o.settingsPath, "a settings file");
      std::error_code ec;
      // Only the file nobody asked for may be missing; a named one that is not there is a typo.
      if (error.empty() && !std::filesystem::exists(o.settingsPath, ec)) error = a + ": no such file: " + Excerpt(v);
      if (!error.empty()) return std::nullopt;
    } else if (a == "--switch") {
      const char* v = value("a switch NAME[=on|off]");
      if (!v) return std::nullopt;
      std::pair<std::string, bool> sw;
      if (!ParseSwitch(v, sw)) {
        error = "--switch: not a developer switch NAME[=on|off]: " + Excerpt(v);
        return std::nullopt;
      }
      // Kept in command-line order, repeats included.
      o.switches.push_back(std::move(sw));
    } else if (a == "--ads") {
      const char* v = value("an answer NAME=VALUE");
      if (!v) return std::nullopt;
      if (!SetAdOption(std::string_view(v), o.ads, error)) {
        // SetAdOption leaves its reason in `error`; the prefix tells the user which option it
        // belongs to.
        error = "--ads: " + error;
        return std::nullopt;
      }
    } else if (a == "--clock") {
      const char* v = value("a time YYYY-MM-DDTHH:MM:SS");
      if (!v) return std::nullopt;
      o.clock = engine::DateTime::Parse(v);
      // An empty clock means "start now" to the rest of the program, so a failed parse has to stop
      // here or the mistyped time would be silently ignored.
      if (!o.clock) {
        error = "--clock: not a time YYYY-MM-DDTHH:MM:SS: " + Excerpt(v);
        return std::nullopt;
      }
    } else if (a == "--seed") {
      const char* v = value("a number");
      if (!v) return std::nullopt;
      std::uint64_t s = 0;
      auto [p, ec] = std::from_chars(v, v + std::strlen(v), s);
      // from_chars stops quietly at the first non-digit: "12x" yields 12 with `p` on the 'x', so
      // `*p` must be the terminator. An empty value, "-1" and a number beyond 64 bits are caught
      // by `ec`.
      if (ec != std::errc() || *p) {
        error = "--seed: not a number: " + Excerpt(v);
        return std::nullopt;
      }
      o.seed = s;
    } else if (a == "--script") {
      const char* v = value("a file or -");
      if (!v) return std::nullopt;
      o.script = v;
      // A missing script passes here and is reported by main when it fails to open.
      error = FileProblem(a, o.script, "a script");
      if (!error.empty()) return std::nullopt;
    } else if (a == "--remote-config") {
      const char* v = value("a file");
      if (!v) return std::nullopt;
      o.remoteConfig = v;
      error = FileProblem(a, o.remoteConfig, "a settings file");
      // Unlike a save, this file is only read: one that is not there is a mistyped name.
      std::error_code ec;
      // Stricter than the check for --settings: the path must be a regular file, not merely exist.
      if (error.empty() && !std::filesystem::is_regular_file(o.remoteConfig, ec))
        error = "--remote-config: no such file: " + Excerpt(o.remoteConfig);
      if (!error.empty()) return std::nullopt;
    } else if (a == "--remote-config-fail") {
      const char* v = value("dependency or fetch");
      if (!v) return std::nullopt;
      const std::string what = v;
      if (what == "dependency") {
        o.remoteConfigFail = RemoteConfigFail::Dependency;
      } else if (what == "fetch") {
        o.remoteConfigFail = RemoteConfigFail::Fetch;
      } else {
        error = "--remote-config-fail: not dependency or fetch: " + Excerpt(what);
        return std::nullopt;
      }
    } else if (a == "--scene") {
      const char* v = value("a scene name");
      if (!v) return std::nullopt;
      o.scene = v;
      // Only the spelling is checked; whether such a scene exists shows when it is loaded.
      if (!IsSceneName(o.scene)) {
        error = "--scene: not a scene name (letters, digits, _ and -): " + Excerpt(o.scene);
        return std::nullopt;
      }
    } else if (a == "--language") {
      const char* v = value("en or vi");
      if (!v) return std::nullopt;
      o.language = v;
      if (o.language != "en" && o.language != "vi") {
        error = "--language: not en or vi: " + Excerpt(o.language);
        return std::nullopt;
      }
    } else if (a == "--restore-backup") {
      o.restoreBackup = true;
      // The number is optional: without one the backups are listed.
      if (i + 1 >= argc || std::strncmp(argv[i + 1], "--", 2) == 0) continue;
      // Reached only when the next argument does not start with two dashes, so "--restore-backup
      // --store x" still lists. "-1" does get here and is refused as not positive.
      const char* v = argv[++i];
      auto [p, ec] = std::from_chars(v, v + std::strlen(v), o.backupNumber);
      // 0 is the value that asks for the list, so a typed 0 is an error rather than a listing.
      if (ec != std::errc() || *p || o.backupNumber <= 0) {
        error = std::string("--restore-backup: not a backup number: ") + v;
        return std::nullopt;
      }
    } else if (a == "--frames") {
      const char* v = value("a number of frames");
      if (!v) return std::nullopt;
      int n = 0;
      auto [p, ec] = std::from_chars(v, v + std::strlen(v), n);
      // 0 stands for "no --frames given", so it cannot be accepted as a count; a number too large
      // for an int fails through `ec`.
      if (ec != std::errc() || *p || n <= 0) {
        error = "--frames: not a positive number: " + Excerpt(v);
        return std::nullopt;
      }
      o.frames = n;
    } else {
      error = "unknown option " + Excerpt(a);
      return std::nullopt;
    }
  }
  // A headless run counts frames with its script; the window's frame count would go unused.
  if (o.headless && o.frames > 0) {
    error = "--frames is for the window; a headless script runs frames with `frames N`";
    return std::nullopt;
  }
  // Filled in without an existence check, since having no settings file in the config folder is
  // allowed; a named path was checked in its branch.
  if (!settingsNamed) o.settingsPath = DefaultSettingsPath();
  return o;
}

}  // namespace app
