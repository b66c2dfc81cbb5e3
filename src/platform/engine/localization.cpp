/*
 * Looks up game texts by key in string tables that are read from disk only when a language is
 * first asked for. Both Get overloads settle on a language name, fetch its table through Table,
 * and fall back to the key itself. The constructor and SetCurrentLanguage accept only names
 * TableFile knows, so current_ names a language with a table file.
 */
#include "platform/engine/localization.h"

#include "platform/base/json.h"
#include "platform/base/log.h"

namespace engine {

Localization::Localization(std::string assetDir, std::string_view systemLanguage) : assetDir_(std::move(assetDir)) {
  if (!TableFile(systemLanguage).empty()) current_ = std::string(systemLanguage);
}

std::string_view Localization::TableFile(std::string_view name) {
  if (name == "English") return "text/en.json";
  if (name == "Vietnamese") return "text/vi.json";
  return {};
}

bool Localization::SetCurrentLanguage(std::string_view name) {
  if (TableFile(name).empty()) {
    Log::Warning("Localization: no string table for language \"" + std::string(name).substr(0, 40) + "\", kept " +
                 current_);
    return false;
  }
  // Choosing the current language again leaves version_ alone, so texts that watch it don't look
  // themselves up again for nothing.
  if (name != current_) {
    current_ = std::string(name);
    ++version_;
  }
  return true;
}

const std::map<std::string, std::string, std::less<>>& Localization::Table(const std::string& name) {
  auto it = tables_.find(name);
  if (it != tables_.end()) return it->second;
  // The empty table is stored before loading, so a failed load is remembered too and the file is
  // not tried again.
  auto& table = tables_[name];
  // A missing or broken table leaves every key showing as itself, with one warning here.
  auto json = LoadJsonFile(assetDir_ + "/" + std::string(TableFile(name)));
  if (!json || !json->is_object()) {
    Log::Warning("Localization: string table for " + name + " is missing or not an object");
    return table;
  }
  for (auto& [key, value] : json->items()) {
    if (value.is_string()) table[key] = value.get<std::string>();
    else Log::Warning("Localization: " + name + " entry \"" + key + "\" is not a string, ignored");
  }
  return table;
}

std::string Localization::Get(std::string_view key) { return Get(key, current_); }

std::string Localization::Get(std::string_view key, std::string_view language) {
  const std::string name(TableFile(language).empty() ? "English" : language);
  const auto& table = Table(name);
  if (auto it = table.find(key); it != table.end()) return it->second;
  std::string mark = name + ":" + std::string(key);
  // insert reports true only for a new mark, which limits the warning to the first miss.
  if (warned_.insert(mark).second)
    Log::Warning("Localization: no " + name + " text for \"" + std::string(key) + "\", showing the key");
  return std::string(key);
}

}  // namespace engine
