/*
 * Moves values between the obscured table and a PrefMap, with a codec that ties each blob to its
 * row's key. Load reports and skips a row it cannot decode, so one bad row does not cost the
 * others, while an SQLite error ends the load and is returned. Callers see SQLITE_OK where SQLite
 * itself says SQLITE_DONE.
 */
#include "platform/store/obscured_table.h"

#include <optional>
#include <string>
#include <utility>

#include "platform/store/pref_schema.h"
#include "platform/store/sql_statement.h"

namespace engine {

const char* ObscuredTable::Name() const { return kObscuredTable; }

int ObscuredTable::Load(sqlite3* db, PrefMap& into) const {
  SqlStatement st(db, std::string("SELECT key, value FROM ") + kObscuredTable);
  if (st.PrepareResult() != SQLITE_OK) return st.PrepareResult();
  int rc;
  while ((rc = st.Step()) == SQLITE_ROW) {
    const std::string key = st.ColumnText(0);
    std::optional<PrefValue> value;
    // A value that is not a blob leaves `value` empty and is reported like a failed checksum.
    if (st.ColumnType(1) == SQLITE_BLOB) value = codec_.Decode(key, st.ColumnBlob(1));
    if (!value) {
      WarnUnreadablePref(kObscuredTable, key, "fails its checksum (damaged or edited by hand)");
      continue;
    }
    into.Set(key, std::move(*value));
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int ObscuredTable::Put(sqlite3* db, std::string_view key, const PrefValue& value) const {
  SqlStatement st(db, std::string("INSERT OR REPLACE INTO ") + kObscuredTable + "(key, value) VALUES(?1, ?2)");
  if (!st.BindText(1, key) || !st.BindBlob(2, codec_.Encode(key, value))) {
    return st.PrepareResult() != SQLITE_OK ? st.PrepareResult() : SQLITE_ERROR;
  }
  const int rc = st.Step();
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace engine
