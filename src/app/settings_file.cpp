/*
 * Builds the settings of one run in layers: an empty JSON object, then the file's text as
 * ParseSettings filters it, then the command line's switches. Bad parts are dropped one by one and
 * leave a line in `warnings`, so one mistake does not cost the rest of the file unless the text is
 * no JSON object at all. The warnings can be printed before there is an engine, and logged once
 * there is one.
 */
#include "app/settings_file.h"

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>

#include "app/ad_options.h"
#include "app/excerpt.h"
#include "core/developer_switches.h"
#include "platform/engine/engine.h"

namespace app {

std::string SettingsPathFor(std::string_view xdgConfigHome, std::string_view home) {
  if (!xdgConfigHome.empty() && xdgConfigHome.front() == '/') return std::string(xdgConfigHome) + "/purrloft/settings.json";
  if (!home.empty() && home.front() == '/') return std::string(home) + "/.config/purrloft/settings.json";
  return {};
}

std::string DefaultSettingsPath() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  // getenv gives null for an unset variable, and a string_view must not be built from a null
  // pointer.
  return SettingsPathFor(xdg ? xdg : "", home ? home : "");
}

GameSettings ParseSettings(std::string_view text, const std::string& what) {
  GameSettings out;
  engine::Json j;
  try {
    j = engine::Json::parse(text);
  } catch (const std::exception&) {
    out.warnings.push_back("settings " + Excerpt(what) + " is not JSON: ignored");
    return out;
  }
  if (!j.is_object()) {
    out.warnings.push_back("settings " + Excerpt(what) + " is not a JSON object: ignored");
    return out;
  }
  auto switches = j.find("switches");
  if (switches != j.end()) {
    if (!switches->is_object()) {
      out.warnings.push_back("settings " + Excerpt(what) + ": \"switches\" is not an object: ignored");
      j.erase(switches);
    } else {
      // The good switches are copied to a fresh object, which avoids erasing from the one being
      // walked.
      engine::Json kept = engine::Json::object();
      for (auto& [name, value] : switches->items()) {
        if (!IsDeveloperSwitchName(name))
          out.warnings.push_back("settings " + Excerpt(what) + ": unknown switch " + Excerpt(name) + ": ignored");
        else if (!value.is_boolean())
          out.warnings.push_back("settings " + Excerpt(what) + ": switch " + name + " is not true or false: ignored");
        else
          kept[name] = value;
      }
      *switches = kept;
    }
  }
  auto ads = j.find("ads");
  // Only the answers that read well are kept, so the run never sees a bad one.
  if (ads != j.end()) *ads = CheckedAdSettings(*ads, what, out.warnings);
  out.json = std::move(j);
  return out;
}

GameSettings LoadGameSettings(const Options& options) {
  GameSettings s;
  if (!options.settingsPath.empty()) {
    std::ifstream in(options.settingsPath, std::ios::binary);
    // No file is the usual case: nobody has made one.
    if (in) {
      std::ostringstream text;
      text << in.rdbuf();
      s = ParseSettings(text.str(), options.settingsPath);
    }
  }
  // Indexing a missing key of a non-const Json inserts null, which is no object either, so a
  // missing entry also becomes {}. The loop below then overwrites: true in the file and false on
  // the command line gives false.
  if (!options.switches.empty() && !s.json["switches"].is_object()) s.json["switches"] = engine::Json::object();
  for (const auto& [name, on] : options.switches) s.json["switches"][name] = on;
  return s;
}

void PrintSettingsWarnings(const GameSettings& settings, std::ostream& err) {
  for (const std::string& w : settings.warnings) err << "purrloft: " << w << "\n";
}

void LogSettingsWarnings(const GameSettings& settings, engine::Engine& eng) {
  for (const std::string& w : settings.warnings) eng.log().Write(engine::LogLevel::Warning, w);
}

}  // namespace app
