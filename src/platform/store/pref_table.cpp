/*
 * Deletes one row or all rows of the table that the derived class names, and words the warning for
 * an unreadable row.
 */
#include "platform/store/pref_table.h"

#include <string>

#include "platform/base/log.h"
#include "platform/store/sql_statement.h"

namespace engine {

int PrefTable::Remove(sqlite3* db, std::string_view key) const {
  SqlStatement st(db, std::string("DELETE FROM ") + Name() + " WHERE key = ?1");
  // When the statement compiled and only the bind failed, the prepare code is SQLITE_OK, which
  // must not be returned as success.
  if (!st.BindText(1, key)) return st.PrepareResult() != SQLITE_OK ? st.PrepareResult() : SQLITE_ERROR;
  const int rc = st.Step();
  // Deleting a key that has no row also ends in SQLITE_DONE, so it succeeds.
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int PrefTable::Clear(sqlite3* db) const { return ExecSql(db, (std::string("DELETE FROM ") + Name()).c_str()); }

void WarnUnreadablePref(std::string_view table, std::string_view key, std::string_view why) {
  Log::Warning("Preference store: saved value \"" + std::string(key) + "\" in " + std::string(table) + " " +
               std::string(why) + "; it reads as absent until the game writes it again");
}

}  // namespace engine
