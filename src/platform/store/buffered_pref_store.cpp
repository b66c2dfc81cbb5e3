/*
 * Keeps preferences in memory and records changes until Save writes them to the database in one
 * transaction. Reads can see a change at once through values_, while pending_ holds the last
 * change per key, with an empty optional meaning removal. Attach must supply a database for saves
 * to reach a file.
 */
#include "platform/store/buffered_pref_store.h"

#include <utility>

#include "platform/base/log.h"
#include "platform/store/browser_persistence.h"
#include "platform/store/sql_statement.h"

namespace engine {

void BufferedPrefStore::Attach(sqlite3* db, PrefMap loaded) {
  db_ = db;
  values_ = std::move(loaded);
  pending_.clear();
  pendingDeleteAll_ = false;
  warnedMemoryOnly_ = false;
}

void BufferedPrefStore::Write(std::string_view key, PrefValue value) {
  values_.Set(key, value);
  pending_.insert_or_assign(std::string(key), std::move(value));
}

void BufferedPrefStore::DeleteKey(std::string_view key) {
  values_.Erase(key);
  // Recorded even when the key is not in the map: a damaged row in the file goes with it.
  pending_.insert_or_assign(std::string(key), std::nullopt);
}

// Earlier pending changes are dropped because the wipe covers them. Later writes collect again and
// are applied after it.
void BufferedPrefStore::DeleteAll() {
  values_.Clear();
  pending_.clear();
  pendingDeleteAll_ = true;
}

bool BufferedPrefStore::Save() {
  if (!db_) {
    if (!warnedMemoryOnly_) {
      Log::Error(std::string("Preference store: cannot save ") + table_.Name() +
                 ", the store is in memory only this run");
      warnedMemoryOnly_ = true;
    }
    // Dropped so the list cannot grow all run; values_ keeps the current values.
    pending_.clear();
    pendingDeleteAll_ = false;
    return false;
  }
  if (!HasPendingChanges()) return true;
  if (!WritePending()) {
    // The error text is read before the rollback, whose own result could replace it.
    Log::Error(std::string("Preference store: saving ") + table_.Name() + " failed (" + SqlError(db_) +
               "); the changes are kept and written at the next save");
    if (!sqlite3_get_autocommit(db_)) ExecSql(db_, "ROLLBACK");
    return false;
  }
  pending_.clear();
  pendingDeleteAll_ = false;
  StoreCommitted();
  return true;
}

// Returns false with the transaction possibly still open; Save rolls it back.
bool BufferedPrefStore::WritePending() {
  if (ExecSql(db_, "BEGIN IMMEDIATE") != SQLITE_OK) return false;
  if (pendingDeleteAll_ && table_.Clear(db_) != SQLITE_OK) return false;
  for (const auto& [key, value] : pending_) {
    const int rc = value ? table_.Put(db_, key, *value) : table_.Remove(db_, key);
    if (rc != SQLITE_OK) return false;
  }
  return ExecSql(db_, "COMMIT") == SQLITE_OK;
}

}  // namespace engine
