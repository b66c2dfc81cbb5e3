#pragma once
// The settings file of the game on this machine: one JSON object whose keys each belong to a
// part of the game ("switches" holds the developer switches). It is read once per run, the
// command line's --switch options are laid over it, and the result rides to the game in
// EngineSettings::game. A missing file is normal; a damaged one is ignored with a warning.
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "platform/base/json.h"

namespace app {

// $XDG_CONFIG_HOME/purrloft/settings.json, else $HOME/.config/purrloft/settings.json (either
// may be empty; a relative XDG_CONFIG_HOME is ignored, as the XDG rules require). Empty when
// neither gives an absolute folder.
std::string SettingsPathFor(std::string_view xdgConfigHome, std::string_view home);
// The same for this process's environment.
std::string DefaultSettingsPath();

struct GameSettings {
  engine::Json json = engine::Json::object();
  // What was wrong with the file, one line each, for the player's terminal and the game's log.
  std::vector<std::string> warnings;
};

// Parses the text of a settings file named `what`: a value that is not an object, a
// "switches" entry that is not an object, an unknown switch or one that is not true or false
// is left out with a warning.
GameSettings ParseSettings(std::string_view text, const std::string& what);
// The settings for a run with these options: the file (if any) and then the switches given on
// the command line.
GameSettings LoadGameSettings(const Options& options);

// Prints each warning as one "purrloft: ..." line.
void PrintSettingsWarnings(const GameSettings& settings, std::ostream& err);

}  // namespace app

namespace engine {
class Engine;
}

namespace app {
// Hands the file's warnings to the game's log as well, where a script's dump shows them.
void LogSettingsWarnings(const GameSettings& settings, engine::Engine& eng);
}  // namespace app
