#pragma once
// The command line of the purrloft executable.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/ad_options.h"
#include "platform/base/clock.h"

namespace app {

// Which answer of the local analytics and remote-configuration services is made to fail.
enum class RemoteConfigFail { None, Dependency, Fetch };

struct Options {
  bool headless = false;
  std::string storePath;                // empty: the user's data directory
  std::optional<engine::Ticks> clock;   // headless start time; default now
  std::optional<std::uint64_t> seed;
  std::string script;                   // file, or "-" for standard input
  std::string scene;                    // open this scene directly instead of booting
  int frames = 0;                       // window: run this many frames unpaced, then report
  bool restoreBackup = false;           // list the store's backups, or bring one back
  int backupNumber = 0;                 // with restoreBackup: 1 = the newest; 0 lists them
  std::string remoteConfig;             // remote settings read from this JSON file; empty: none set
  RemoteConfigFail remoteConfigFail = RemoteConfigFail::None;
  // The settings file (see settings_file.h); empty reads none. Without --settings, the one in
  // the user's config folder, if there is one.
  std::string settingsPath;
  // Developer switches set on the command line, over the settings file: (name, on).
  std::vector<std::pair<std::string, bool>> switches;
  std::string language;                 // "en" or "vi": overrides the device language
  // How the local ad and consent services answer (--ads NAME=VALUE, over the settings file).
  AdOptions ads;
  bool traceInput = false;              // window: print each pointer event the game receives
  bool help = false;
};

// Parses argv; on a bad option returns nullopt and sets `error`.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
const char* UsageText();

}  // namespace app
