// How the database saves: a wipe is written only after a backup of what it deletes, and a save
// that cannot reach the file keeps its changes, says why once, and tries again at the next save.
#include <utility>

#include "platform/base/log.h"
#include "platform/store/browser_persistence.h"
#include "platform/store/pref_database.h"
#include "platform/store/sql_statement.h"
#include "platform/store/store_reasons.h"
#include "platform/store/table_writer.h"

namespace engine {

bool PrefDatabase::Write(const PrefTable& table, const PrefChanges& changes) {
  if (!db_) {
    if (!warnedMemoryOnly_) {
      Log::Error(std::string("Preference store: cannot save ") + table.Name() +
                 ", the store is in memory only this run");
      warnedMemoryOnly_ = true;
    }
    return false;
  }
  const bool wasBlocked = blocker_ != Blocker::None;
  if (!TryAgain()) {
    if (!warnedBlocked_) {
      Log::Error(std::string("Preference store: cannot save ") + table.Name() + ": " + status_.reason +
                 "; the changes are kept and written when saving works again");
      warnedBlocked_ = true;
    }
    return false;
  }
  // Nothing saved is ever wiped without a copy to bring it back from.
  if (changes.deleteAll && HasRows(table.Name()) && !TakeBackup()) {
    Block(Blocker::WriteFailed, "no backup could be made before starting over");
    Log::Error(std::string("Preference store: not wiping ") + table.Name() +
               " without a backup; the changes are kept and written at the next save");
    return false;
  }
  std::string why;
  const int rc = WriteChanges(db_, table, changes, why);
  if (rc != SQLITE_OK) {
    const std::string reason = ReasonForWriteFailure(rc, why, settings_.path);
    if (reason != status_.reason) {
      Log::Error(std::string("Preference store: saving ") + table.Name() + " failed (" + why +
                 "), progress cannot be saved right now: " + reason +
                 "; the changes are kept and written at the next save");
    }
    Block(Blocker::WriteFailed, reason);
    return false;
  }
  if (blocker_ == Blocker::WriteFailed) {
    Log::Info("Preference store: saving works again; the kept changes are written");
    Unblock();
  }
  // In a browser the file lives in memory until it is copied to the page's storage.
  StoreCommitted();
  // Saving works again: the other table's kept changes go now too, not only at its next save.
  if (wasBlocked) (&table == &obscuredTable_ ? plainStore_ : obscuredStore_).Save();
  return true;
}

bool PrefDatabase::TryAgain() {
  switch (blocker_) {
    case Blocker::None:
    case Blocker::WriteFailed: return true;
    case Blocker::NoFile:
    case Blocker::Forked: return false;
    case Blocker::OtherCopy:
    case Blocker::ReadOnly: break;
  }
  if (lock_.TryAcquire(settings_.path + ".lock") == InstanceLock::State::TakenByOther) return false;
  // Writing over what another copy saved since this run read the file would mix two games.
  if (DataVersion() != dataVersion_) {
    lock_.Release();
    Block(Blocker::Forked, kReasonForked);
    Log::Error("Preference store: " + settings_.path + " was changed by another copy of the game; this copy saves "
               "nothing more");
    return false;
  }
  if (blocker_ == Blocker::ReadOnly && !ReopenWritable()) {
    // What is in the way may have changed meanwhile (the log's folder gone, the disk now full).
    status_.reason = ReasonForReadOnly(settings_.path);
    return false;
  }
  Log::Info("Preference store: " + settings_.path + " can be written again; the kept changes are written");
  Unblock();
  return true;
}

bool PrefDatabase::ReopenWritable() {
  if (immutable_ && (!readAlone_ || StampOf(settings_.path) != readAlone_)) return false;
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(settings_.path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, settings_.busyTimeoutMs);
    // A read opens the log too, and only then does SQLite know whether it can write.
    rc = ExecSql(db, "SELECT count(*) FROM sqlite_schema");
  }
  if (rc == SQLITE_OK && sqlite3_db_readonly(db, "main") == 1) rc = SQLITE_READONLY;
  if (rc == SQLITE_OK) rc = ExecSql(db, "PRAGMA synchronous = FULL");
  if (rc != SQLITE_OK) {
    sqlite3_close_v2(db);
    return false;
  }
  sqlite3_close_v2(db_);
  db_ = db;
  immutable_ = false;
  readAlone_.reset();
  if (settings_.maxPageCount > 0) {
    ExecSql(db_, ("PRAGMA max_page_count = " + std::to_string(settings_.maxPageCount)).c_str());
  }
  dataVersion_ = DataVersion();
  return true;
}

void PrefDatabase::Block(Blocker blocker, std::string reason) {
  blocker_ = blocker;
  status_ = {false, std::move(reason)};
}

void PrefDatabase::Unblock() {
  blocker_ = Blocker::None;
  status_ = {};
  warnedBlocked_ = false;
}

std::int64_t PrefDatabase::DataVersion() {
  SqlStatement st(db_, "PRAGMA data_version");
  return st.Step() == SQLITE_ROW ? st.ColumnInt64(0) : -1;
}

}  // namespace engine
