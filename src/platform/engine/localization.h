#pragma once
// The game's string tables: one JSON object of key -> text per language, under assets/text/.
// The current language is chosen by its system name ("English", "Vietnamese"); a key missing
// from its table shows as the key itself (warned once per key and language), never as nothing.
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Localization {
 public:
  // Starts in `systemLanguage` when it has a table, else in English.
  Localization(std::string assetDir, std::string_view systemLanguage);

  // Switches every lookup to the named language; an unknown name warns and keeps the current one.
  bool SetCurrentLanguage(std::string_view name);
  const std::string& CurrentLanguage() const { return current_; }
  // Counts the switches, so a text that shows a looked-up string knows when to look again.
  int Version() const { return version_; }

  std::string Get(std::string_view key);
  // The key's text in a named language, whatever the current one is (an unknown name reads
  // as English).
  std::string Get(std::string_view key, std::string_view language);

  // The table file of a language name, empty for a language the game does not speak.
  static std::string_view TableFile(std::string_view name);

 private:
  const std::map<std::string, std::string, std::less<>>& Table(const std::string& name);

  std::string assetDir_;
  std::string current_ = "English";
  int version_ = 0;
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> tables_;
  std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
