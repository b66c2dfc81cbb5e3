/*
 * Keeps each preference as a type word beside a native SQLite value, and builds typed values from
 * those rows on load. The type word decides which kind is built, and a row whose value does not
 * fit it is reported and skipped while the rest still load. Put chooses the word from the type the
 * value holds, so the two directions must use the same three words.
 */
#include "platform/store/plain_table.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "platform/store/pref_schema.h"
#include "platform/store/sql_statement.h"

namespace engine {

namespace {

// The row's value when its type word and its SQLite value agree, else nullopt.
std::optional<PrefValue> ReadRow(const SqlStatement& st) {
  const std::string type = st.ColumnText(1);
  const int sqlType = st.ColumnType(2);
  if (type == "int" && sqlType == SQLITE_INTEGER) {
    const std::int64_t v = st.ColumnInt64(2);
    // SQLite integers have 64 bits, so 2147483648 is refused here instead of being cut down to
    // another number.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
    return PrefValue(int(v));
  }
  if (type == "float") {
    // SQLite cannot hold NaN and stores it as NULL, so NULL in a float row is NaN.
    if (sqlType == SQLITE_NULL) return PrefValue(std::numeric_limits<float>::quiet_NaN());
    // An integer is accepted too, so a stored 3 loads as 3.0.
    if (sqlType == SQLITE_FLOAT || sqlType == SQLITE_INTEGER) return PrefValue(float(st.ColumnDouble(2)));
    return std::nullopt;
  }
  if (type == "string" && sqlType == SQLITE_TEXT) return PrefValue(st.ColumnText(2));
  return std::nullopt;
}

}  // namespace

const char* PlainTable::Name() const { return kPlainTable; }

int PlainTable::Load(sqlite3* db, PrefMap& into) const {
  SqlStatement st(db, std::string("SELECT key, type, value FROM ") + kPlainTable);
  if (st.PrepareResult() != SQLITE_OK) return st.PrepareResult();
  int rc;
  while ((rc = st.Step()) == SQLITE_ROW) {
    const std::string key = st.ColumnText(0);
    std::optional<PrefValue> value = ReadRow(st);
    if (!value) {
      WarnUnreadablePref(kPlainTable, key, "has a type and value that do not match");
      continue;
    }
    into.Set(key, std::move(*value));
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int PlainTable::Put(sqlite3* db, std::string_view key, const PrefValue& value) const {
  SqlStatement st(db, std::string("INSERT OR REPLACE INTO ") + kPlainTable + "(key, type, value) VALUES(?1, ?2, ?3)");
  // Once one bind fails, `bound` stays false and the later binds are skipped, so a single check
  // below covers them all.
  bool bound = st.BindText(1, key);
  if (const int* i = std::get_if<int>(&value)) {
    bound = bound && st.BindText(2, "int") && st.BindInt64(3, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    bound = bound && st.BindText(2, "float") && (std::isnan(*f) ? st.BindNull(3) : st.BindDouble(3, *f));
  } else {
    bound = bound && st.BindText(2, "string") && st.BindText(3, std::get<std::string>(value));
  }
  // A failed prepare is the more telling cause, so its code goes before the general error.
  if (!bound) return st.PrepareResult() != SQLITE_OK ? st.PrepareResult() : SQLITE_ERROR;
  const int rc = st.Step();
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace engine
