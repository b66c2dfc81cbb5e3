/*
 * Tells an empty, own or foreign database apart, lays out a new one and runs the integrity check.
 * InspectSchema reads the object count and two header numbers first, and compares table columns
 * only once both numbers match. CreateSchema needs both table names to be free, since its CREATE
 * TABLE fails on an existing one. SQLite errors come back as result codes, apart from findings
 * about the content, which go into text.
 */
#include "platform/store/pref_schema.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/store/sql_statement.h"

namespace engine {

namespace {

int ReadInt(sqlite3* db, const std::string& sql, std::int64_t& out) {
  SqlStatement st(db, sql);
  if (st.PrepareResult() != SQLITE_OK) return st.PrepareResult();
  const int rc = st.Step();
  // A query that ends without its one row is reported as corrupt, so a missing number is never
  // taken for 0.
  if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_CORRUPT : rc;
  out = st.ColumnInt64(0);
  return SQLITE_OK;
}

int ReadColumns(sqlite3* db, const char* table, std::vector<std::string>& out) {
  SqlStatement st(db, std::string("PRAGMA table_info(") + table + ")");
  if (st.PrepareResult() != SQLITE_OK) return st.PrepareResult();
  int rc;
  while ((rc = st.Step()) == SQLITE_ROW) out.push_back(st.ColumnText(1));
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string Join(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out.empty() ? "none" : out;
}

}  // namespace

SchemaCheck InspectSchema(sqlite3* db) {
  SchemaCheck check;
  std::int64_t objects = 0, appId = 0, version = 0;
  if ((check.rc = ReadInt(db, "SELECT count(*) FROM sqlite_schema", objects)) != SQLITE_OK) return check;
  if ((check.rc = ReadInt(db, "PRAGMA application_id", appId)) != SQLITE_OK) return check;
  if ((check.rc = ReadInt(db, "PRAGMA user_version", version)) != SQLITE_OK) return check;
  // The state is still Empty here. One table with both numbers at 0 is enough to go on, and the
  // application id then makes the file foreign.
  if (objects == 0 && appId == 0 && version == 0) return check;

  check.state = SchemaState::Foreign;
  if (appId != kStoreApplicationId) {
    check.why = "it is not a Purrloft preference database";
    return check;
  }
  if (version != kStoreSchemaVersion) {
    check.why = "it has schema version " + std::to_string(version);
    return check;
  }
  const std::vector<std::pair<const char*, std::vector<std::string>>> expected = {
      {kObscuredTable, {"key", "value"}}, {kPlainTable, {"key", "type", "value"}}};
  for (const auto& [table, columns] : expected) {
    std::vector<std::string> found;
    if ((check.rc = ReadColumns(db, table, found)) != SQLITE_OK) return check;
    // Names, count and order must all match. A missing table yields no rows, so its list is empty
    // and the message ends in "none".
    if (found != columns) {
      check.why = std::string("its table ") + table + " has columns: " + Join(found);
      return check;
    }
  }
  check.state = SchemaState::Ours;
  return check;
}

int CreateSchema(sqlite3* db) {
  const std::string sql = std::string("BEGIN IMMEDIATE;") + "CREATE TABLE " + kObscuredTable +
                          "(key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL);" + "CREATE TABLE " + kPlainTable +
                          "(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);" +
                          "PRAGMA application_id = " + std::to_string(kStoreApplicationId) + ";" +
                          "PRAGMA user_version = " + std::to_string(kStoreSchemaVersion) + ";" + "COMMIT;";
  const int rc = ExecSql(db, sql.c_str());
  // Execution stops at the first failing statement, which can leave the transaction open. If BEGIN
  // itself failed there is nothing to roll back. The first error is returned, whatever the
  // rollback gives.
  if (rc != SQLITE_OK && !sqlite3_get_autocommit(db)) ExecSql(db, "ROLLBACK");
  return rc;
}

int CheckIntegrity(sqlite3* db, std::string& problem) {
  problem.clear();
  SqlStatement st(db, "PRAGMA integrity_check");
  if (st.PrepareResult() != SQLITE_OK) return st.PrepareResult();
  int rc;
  while ((rc = st.Step()) == SQLITE_ROW) {
    const std::string line = st.ColumnText(0);
    // The limit is tested before appending, so the text can pass it by one line: 190 characters
    // plus "; " and a line of 60 make 252.
    if (line != "ok" && problem.size() < 200) problem += (problem.empty() ? "" : "; ") + line;
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace engine
