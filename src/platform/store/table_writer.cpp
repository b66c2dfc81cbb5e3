/*
 * WriteInTransaction stops at the first error and leaves the transaction open; WriteChanges then
 * keeps the message and rolls back.
 */
#include "platform/store/table_writer.h"

#include "platform/store/sql_statement.h"

namespace engine {

namespace {

int WriteInTransaction(sqlite3* db, const PrefTable& table, const PrefChanges& changes) {
  // IMMEDIATE takes the write lock now, so a busy database fails before any row is touched.
  int rc = ExecSql(db, "BEGIN IMMEDIATE");
  if (rc != SQLITE_OK) return rc;
  if (changes.deleteAll && (rc = table.Clear(db)) != SQLITE_OK) return rc;
  for (const auto& [key, value] : changes.keys) {
    rc = value ? table.Put(db, key, *value) : table.Remove(db, key);
    if (rc != SQLITE_OK) return rc;
  }
  return ExecSql(db, "COMMIT");
}

}  // namespace

int WriteChanges(sqlite3* db, const PrefTable& table, const PrefChanges& changes, std::string& why) {
  const int rc = WriteInTransaction(db, table, changes);
  if (rc == SQLITE_OK) return rc;
  // Read before the rollback replaces the connection's message.
  why = SqlError(db);
  // Autocommit is on if BEGIN failed or SQLite already rolled back itself; ROLLBACK would then
  // fail.
  if (!sqlite3_get_autocommit(db)) ExecSql(db, "ROLLBACK");
  return rc;
}

}  // namespace engine
