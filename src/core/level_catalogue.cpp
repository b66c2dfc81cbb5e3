/*
 * Turns the level file into a DataLevel, noting faults in problems and carrying on. Entries with
 * values out of range are still added, so a caller must look at problems before using the table.
 */
#include "core/level_catalogue.h"

DataLevel ParseLevelCatalogue(const engine::Json& file, Problems& problems) {
  CatalogueReader in(problems);
  DataLevel table;
  const engine::Json& list = in.List(file, "levels", "");
  // The contains test limits this message to a key that is present but yields no entries.
  if (file.contains("levels") && list.empty()) in.Fail("levels", "must hold at least one level");
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::string where = "levels[" + std::to_string(i) + "]";
    const engine::Json& e = list[i];
    if (!e.is_object()) {
      in.Fail(where, "must be an object");
      // A skipped entry moves the later ones down by one index.
      continue;
    }
    Level level;
    bool hasExp = in.Int(e, "exp", level.exp, where);
    bool hasReward = in.Int(e, "reward", level.reward, where);
    // Both fields start at 0, so without hasExp an unread threshold would also be reported as out
    // of range.
    if (hasExp && level.exp <= 0) in.Fail(where, "\"exp\" must be above 0");
    if (hasReward && level.reward < 0) in.Fail(where, "\"reward\" must not be below 0");
    table.levels.push_back(level);
  }
  return table;
}

DataLevel LoadLevelCatalogue(const std::string& path, Problems& problems) {
  return LoadCatalogue(path, problems, ParseLevelCatalogue, DataLevel{});
}
