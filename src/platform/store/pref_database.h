#pragma once
// The game's preference database: one SQLite file holding two stores, the obscured store for
// everything the game saves and the plain store for values other services read in clear (the
// consent strings). Open() never fails: a damaged file is moved aside and the newest sound
// backup brought back (or a fresh store started); a file that can be read but not written is
// shown read-only; a file that cannot be opened at all leaves both stores running in memory.
// Nothing saved is ever wiped without a backup. Changes not yet saved are dropped when the
// database is destroyed, with an error line when there were any.
#include <sqlite3.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/instance_lock.h"
#include "platform/store/map_pref_store.h"
#include "platform/store/obscured_table.h"
#include "platform/store/plain_table.h"
#include "platform/store/store_backups.h"
#include "platform/store/store_status.h"

namespace engine {

struct PrefDatabaseSettings {
  // The database file (see DefaultStorePath()); empty keeps both stores in memory.
  std::string path;
  // The game's default obscuring key. A build may set its own: values saved under one key
  // read as absent under another. Must not be empty.
  std::string obscureKey = "Purrloft/pref-store/obscure/v1:7f3c9a41e2d86b05";
  // How long a statement waits for another connection's lock, in milliseconds (>= 0).
  int busyTimeoutMs = 2000;
  // The largest the file may grow, in pages of 4 KiB (>= 0; 0 is no limit beyond the disk's).
  // A save that would pass it fails as on a full disk, for storage with a small quota.
  int maxPageCount = 0;
  // How many backups are kept beside the file (>= 1); the oldest beyond it are deleted.
  int backupsKept = 5;
  // A backup is taken when the database opens and the newest is older than this (>= 0).
  std::int64_t backupEverySeconds = 24 * 60 * 60;
};

// The defaults, for code that prefers to start from a named call.
inline PrefDatabaseSettings DefaultPrefDatabaseSettings() { return PrefDatabaseSettings{}; }

class PrefDatabase {
 public:
  static std::unique_ptr<PrefDatabase> Open(const PrefDatabaseSettings& settings);
  ~PrefDatabase();
  PrefDatabase(const PrefDatabase&) = delete;
  PrefDatabase& operator=(const PrefDatabase&) = delete;

  PrefStore& Obscured() { return obscuredStore_; }
  PrefStore& Plain() { return plainStore_; }

  // False when the stores run in memory only (the file could not be opened).
  bool Persistent() const { return db_ != nullptr; }
  const std::string& Path() const { return settings_.path; }
  // Where a damaged file found at open was moved, or empty.
  const std::string& MovedAsideTo() const { return movedAsideTo_; }
  // Whether saves reach the file right now, and why not.
  const StoreStatus& Status() const { return status_; }
  // A few words for the player about what happened at open (a backup brought back), or empty.
  const std::string& Notice() const { return notice_; }

  std::vector<StoreBackup> Backups() const { return ListBackups(settings_.path); }
  // Copies the file into a new backup now; false (after logging) when it could not be made.
  bool TakeBackup();
  // Brings back the progress of a backup, after copying the current progress into a backup of
  // its own; false (after logging) when the backup is not sound or the file cannot be written.
  bool RestoreBackup(const std::string& backupPath);

  // The save as one file a player can keep (a database of its own, like a backup); false after
  // logging when it cannot be written or the store runs in memory.
  bool ExportTo(const std::string& path);
  // Brings in a save exported before, as RestoreBackup does (the progress it replaces becomes a
  // backup); false, with `why` in a few words, when the file is not a sound save of this game
  // or the store cannot be written. The game must start again to show it.
  bool ImportFrom(const std::string& path, std::string* why = nullptr);
  // A file put here (by the browser page, which cannot reach a running game) is brought in by
  // the next Open() and removed, whatever it holds; Notice() says how it went.
  static std::string StagedImportPath(const std::string& storePath) { return storePath + ".import"; }

 private:
  enum class Outcome { Ok, Damaged, Failed };
  enum class Access { ReadWrite, ReadOnly };
  // What stops saves, which decides how a later save tries again.
  enum class Blocker { None, NoFile, ReadOnly, OtherCopy, Forked, WriteFailed };

  // Saves one table's changes through this database.
  class TableStep final : public PrefSaveStep {
   public:
    TableStep(PrefDatabase& db, const PrefTable& table) : db_(db), table_(table) {}
    bool Write(const PrefChanges& changes) override { return db_.Write(table_, changes); }
    StoreStatus Status() const override { return db_.status_; }

   private:
    PrefDatabase& db_;
    const PrefTable& table_;
  };

  explicit PrefDatabase(PrefDatabaseSettings settings);
  Outcome TryOpen(Access access, std::string& why);
  int OpenConnection(Access access);
  Outcome Fail(int rc, std::string& why);
  Outcome OpenReadOnlyIfItExists();
  void MoveAsideAndRestore(const std::string& why);
  // When the backup brought back was taken, or nullopt when none could be.
  std::optional<std::time_t> RestoreNewestSoundBackup(const std::string& path);
  // A save file gone while its backups are still there: the newest sound one comes back.
  void BringBackMissing();
  void CheckWritable(InstanceLock::State lock);
  void TakeBackupIfDue();
  void BringInStagedImport();
  bool HasRows(const char* table);
  // `leaveFileAsIs` skips the checkpoint on close so a damaged file keeps its exact bytes.
  void Close(bool leaveFileAsIs);
  bool Reload();

  // Saving (pref_database_write.cpp).
  bool Write(const PrefTable& table, const PrefChanges& changes);
  bool TryAgain();
  bool ReopenWritable();
  void Block(Blocker blocker, std::string reason);
  void Unblock();
  std::int64_t DataVersion();

  PrefDatabaseSettings settings_;
  sqlite3* db_ = nullptr;
  // The connection reads a file it cannot see being changed. It may become writable only when
  // it read the file alone (no log with commits beside it) and the file is as it read it.
  bool immutable_ = false;
  struct FileStamp {
    std::uintmax_t size = 0;
    std::int64_t modified = 0;
    bool operator==(const FileStamp&) const = default;
  };
  static std::optional<FileStamp> StampOf(const std::string& path);
  std::optional<FileStamp> readAlone_;
  InstanceLock lock_;
  ObscuredTable obscuredTable_;
  PlainTable plainTable_;
  TableStep obscuredStep_{*this, obscuredTable_};
  TableStep plainStep_{*this, plainTable_};
  MapPrefStore obscuredStore_{&obscuredStep_};
  MapPrefStore plainStore_{&plainStep_};
  std::string movedAsideTo_;
  std::string notice_;
  StoreStatus status_;
  Blocker blocker_ = Blocker::None;
  // What the file held when this run read it: a change by anyone else shows as a new value.
  std::int64_t dataVersion_ = 0;
  bool warnedMemoryOnly_ = false;
  bool warnedBlocked_ = false;
};

}  // namespace engine
