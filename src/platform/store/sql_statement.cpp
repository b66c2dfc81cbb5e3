/*
 * Owns one prepared SQLite statement from compiling to finalizing. A compile error is kept instead
 * of thrown: the binds then return false and Step returns the kept code. Callers bind first, then
 * step, and read columns only while Step gives SQLITE_ROW.
 */
#include "platform/store/sql_statement.h"

namespace engine {

SqlStatement::SqlStatement(sqlite3* db, std::string_view sql) {
  prepareRc_ = sqlite3_prepare_v2(db, sql.data(), int(sql.size()), &stmt_, nullptr);
  // SQLite reports success but gives no statement for such text; without this, Step would return
  // SQLITE_OK.
  if (prepareRc_ == SQLITE_OK && !stmt_) prepareRc_ = SQLITE_MISUSE;  // empty SQL text
}

SqlStatement::~SqlStatement() { sqlite3_finalize(stmt_); }

bool SqlStatement::BindText(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go once this returns.
  return stmt_ && sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) ==
                      SQLITE_OK;
}

bool SqlStatement::BindBlob(int index, std::span<const std::uint8_t> bytes) {
  // A zero-length blob still binds as a blob, never as NULL.
  static const std::uint8_t kEmpty = 0;
  const void* data = bytes.empty() ? &kEmpty : bytes.data();
  return stmt_ && sqlite3_bind_blob64(stmt_, index, data, bytes.size(), SQLITE_TRANSIENT) == SQLITE_OK;
}

bool SqlStatement::BindInt64(int index, std::int64_t value) {
  return stmt_ && sqlite3_bind_int64(stmt_, index, value) == SQLITE_OK;
}

bool SqlStatement::BindDouble(int index, double value) {
  return stmt_ && sqlite3_bind_double(stmt_, index, value) == SQLITE_OK;
}

bool SqlStatement::BindNull(int index) { return stmt_ && sqlite3_bind_null(stmt_, index) == SQLITE_OK; }

int SqlStatement::Step() { return stmt_ ? sqlite3_step(stmt_) : prepareRc_; }

std::string SqlStatement::ColumnText(int col) const {
  const unsigned char* text = sqlite3_column_text(stmt_, col);
  // The size is asked for after the text, because converting the value to text can change it.
  const int n = sqlite3_column_bytes(stmt_, col);
  return text ? std::string(reinterpret_cast<const char*>(text), std::size_t(n)) : std::string();
}

// The span points into SQLite's own memory, so copy the bytes before the next Step or the
// statement's end. NULL and a zero-length blob both give an empty span.
std::span<const std::uint8_t> SqlStatement::ColumnBlob(int col) const {
  const void* data = sqlite3_column_blob(stmt_, col);
  const int n = sqlite3_column_bytes(stmt_, col);
  if (!data || n <= 0) return {};
  return {static_cast<const std::uint8_t*>(data), std::size_t(n)};
}

int ExecSql(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

std::string SqlError(sqlite3* db) { return db ? sqlite3_errmsg(db) : "no database"; }

}  // namespace engine
