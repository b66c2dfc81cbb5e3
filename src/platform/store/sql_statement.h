#pragma once
// A prepared SQLite statement that finalizes itself, and one-line helpers for plain SQL.
#include <sqlite3.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class SqlStatement {
 public:
  SqlStatement(sqlite3* db, std::string_view sql);
  ~SqlStatement();
  SqlStatement(const SqlStatement&) = delete;
  SqlStatement& operator=(const SqlStatement&) = delete;

  // The result of preparing; SQLITE_OK when the statement can run.
  int PrepareResult() const { return prepareRc_; }
  // Each Bind returns false when the statement did not prepare or the bind failed.
  bool BindText(int index, std::string_view text);
  bool BindBlob(int index, std::span<const std::uint8_t> bytes);
  bool BindInt64(int index, std::int64_t value);
  bool BindDouble(int index, double value);
  bool BindNull(int index);
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step();

  int ColumnType(int col) const { return sqlite3_column_type(stmt_, col); }
  std::int64_t ColumnInt64(int col) const { return sqlite3_column_int64(stmt_, col); }
  double ColumnDouble(int col) const { return sqlite3_column_double(stmt_, col); }
  std::string ColumnText(int col) const;
  std::span<const std::uint8_t> ColumnBlob(int col) const;

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int prepareRc_ = SQLITE_OK;
};

// Runs SQL that returns no rows; the SQLite result code.
int ExecSql(sqlite3* db, const char* sql);

// The connection's last error, for log lines.
std::string SqlError(sqlite3* db);

}  // namespace engine
