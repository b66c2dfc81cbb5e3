#include "platform/store/pref_database.h"

#include <cassert>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/base/log.h"
#include "platform/store/browser_persistence.h"
#include "platform/store/move_aside.h"
#include "platform/store/pref_schema.h"
#include "platform/store/sql_statement.h"
#include "platform/store/store_reasons.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Invalid settings are a programmer mistake; a release build still runs on the defaults.
PrefDatabaseSettings Checked(PrefDatabaseSettings s) {
  assert(!s.obscureKey.empty() && "PrefDatabaseSettings::obscureKey must not be empty");
  assert(s.busyTimeoutMs >= 0 && "PrefDatabaseSettings::busyTimeoutMs must not be negative");
  assert(s.maxPageCount >= 0 && "PrefDatabaseSettings::maxPageCount must not be negative");
  assert(s.backupsKept >= 1 && "PrefDatabaseSettings::backupsKept must be at least 1");
  assert(s.backupEverySeconds >= 0 && "PrefDatabaseSettings::backupEverySeconds must not be negative");
  const PrefDatabaseSettings defaults;
  if (s.obscureKey.empty()) {
    Log::Error("Preference store: empty obscuring key, using the default one");
    s.obscureKey = defaults.obscureKey;
  }
  if (s.busyTimeoutMs < 0) s.busyTimeoutMs = defaults.busyTimeoutMs;
  // Zero passes as a real setting and makes TryOpen leave the page count uncapped.
  if (s.maxPageCount < 0) s.maxPageCount = defaults.maxPageCount;
  if (s.backupsKept < 1) s.backupsKept = defaults.backupsKept;
  if (s.backupEverySeconds < 0) s.backupEverySeconds = defaults.backupEverySeconds;
  return s;
}

std::string Describe(sqlite3* db, int rc) {
  const std::string message = SqlError(db), kind = sqlite3_errstr(rc);
  // The general text for the code is added only when the connection's message differs from it.
  return message == kind ? message : message + " [" + kind + "]";
}

// WAL lets a kill at any moment leave either the old or the new state of a Save, never a mix.
// A commit is complete once its frames are in the -wal file, which the OS keeps when the
// process dies, so synchronous=NORMAL would already survive a process kill; FULL also syncs
// the log at every commit, so a finished Save survives a power cut or OS crash too. The game
// saves when a value changes, not every frame, so that one sync per Save is affordable.
int SetDurability(sqlite3* db) {
  SqlStatement st(db, std::string("PRAGMA journal_mode = ") + StoreJournalMode());
  if (st.PrepareResult() != SQLITE_OK) return st.PrepareResult();
  const int rc = st.Step();
  if (rc != SQLITE_ROW) return rc;
  const std::string mode = st.ColumnText(0);
  if (mode != StoreJournalMode()) Log::Warning("Preference store: journal mode " + std::string(StoreJournalMode()) + " unavailable, it is " + mode);
  return ExecSql(db, "PRAGMA synchronous = FULL");
}

bool IsRegularFile(const std::string& path) {
  std::error_code ec;
  // With an error_code a failed lookup gives false instead of throwing.
  return fs::is_regular_file(path, ec);
}

// SQLite's URI form of a path, for opening a file it may only read as it is.
std::string ImmutableUri(const std::string& path) {
  std::string uri = "file:";
  for (char c : path) {
    // Left as they are, these characters would start an escape, the parameters or a fragment:
    // "a?b#1" becomes "a%3Fb%231".
    if (c == '%' || c == '?' || c == '#') {
      static const char* hex = "0123456789ABCDEF";
      uri += '%';
      uri += hex[(static_cast<unsigned char>(c) >> 4) & 0xf];
      uri += hex[static_cast<unsigned char>(c) & 0xf];
    } else {
      uri += c;
    }
  }
  // The immutable flag says the file will not change, so SQLite takes no locks and does not look
  // for a log beside it.
  return uri + "?immutable=1";
}

// A log beside the file with commits the file itself may not hold yet.
bool LogHoldsCommits(const std::string& path) {
  std::error_code ec;
  const std::string log = path + "-wal";
  return fs::is_regular_file(log, ec) && fs::file_size(log, ec) > 0 && !ec;
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// Why what lies at `path` cannot hold a save, though SQLite would take it for a new database:
// an empty file, a link to nothing, or a log without its file. Empty when it may be one.
std::string WhyNotASave(const std::string& path) {
  std::error_code ec;
  if (!Exists(path)) {
    for (const char* side : {"-wal", "-journal"})
      if (Exists(path + side)) return std::string("it is missing while its ") + side + " file is there";
    return {};
  }
  if (!fs::exists(path, ec)) return "it is a link to a file that is not there";
  if (fs::is_regular_file(path, ec) && fs::file_size(path, ec) == 0 && !ec) return "it is empty";
  return {};
}

}  // namespace

std::optional<PrefDatabase::FileStamp> PrefDatabase::StampOf(const std::string& path) {
  std::error_code ec;
  FileStamp stamp{fs::file_size(path, ec), 0};
  if (ec) return std::nullopt;
  stamp.modified = fs::last_write_time(path, ec).time_since_epoch().count();
  if (ec) return std::nullopt;
  return stamp;
}

// The key is read from settings_ because the parameter has been moved from by then, so settings_
// must be declared before obscuredTable_ in the class.
PrefDatabase::PrefDatabase(PrefDatabaseSettings settings)
    : settings_(std::move(settings)), obscuredTable_(settings_.obscureKey) {}

PrefDatabase::~PrefDatabase() {
  // Asked before Close, which loads both stores with nothing.
  const bool unsaved = obscuredStore_.HasPendingChanges() || plainStore_.HasPendingChanges();
  if (unsaved && db_) {
    Log::Error("Preference store: closing with changes that could not be saved (" + status_.reason +
               "); the file keeps the last progress that was saved");
  }
  Close(false);
}

std::unique_ptr<PrefDatabase> PrefDatabase::Open(const PrefDatabaseSettings& settings) {
  std::unique_ptr<PrefDatabase> self(new PrefDatabase(Checked(settings)));
  const std::string& path = self->settings_.path;
  if (path.empty()) {
    self->Block(Blocker::NoFile, "there is no folder to keep it in");
    Log::Error("Preference store: no file given; running with an in-memory store, nothing is saved this run");
    return self;
  }

  const InstanceLock::State lock = self->lock_.TryAcquire(path + ".lock");
  std::string why = WhyNotASave(path);
  if (why.empty() && !Exists(path) && lock != InstanceLock::State::TakenByOther) self->BringBackMissing();
  Outcome outcome = why.empty() ? self->TryOpen(Access::ReadWrite, why) : Outcome::Damaged;
  if (outcome == Outcome::Damaged && lock == InstanceLock::State::TakenByOther) {
    // The copy that has the file open goes on writing to it wherever it is moved; that copy
    // deals with it, and this one touches nothing.
    self->Close(true);
    self->Block(Blocker::NoFile, kReasonOtherCopy);
    Log::Error("Preference store: " + path + " looks unreadable (" + why +
               ") while another copy of the game has it open; it is left alone and this copy runs with an "
               "in-memory store, nothing is saved this run");
    return self;
  }
  if (outcome == Outcome::Damaged) {
    self->MoveAsideAndRestore(why);
    if (self->movedAsideTo_.empty()) return self;
    outcome = self->TryOpen(Access::ReadWrite, why);
  }
  if (outcome == Outcome::Failed) outcome = self->OpenReadOnlyIfItExists();
  if (outcome != Outcome::Ok) {
    self->Close(true);
    self->Block(Blocker::NoFile, ReasonForOpenFailure(why));
    Log::Error("Preference store: cannot open " + path + " (" + why +
               "); running with an in-memory store, nothing is saved this run");
    return self;
  }
  self->CheckWritable(lock);
  Log::Info("Preference store: opened " + path);
  if (self->status_.writable) {
    self->BringInStagedImport();
    self->TakeBackupIfDue();
    return self;
  }
  Log::Error("Preference store: progress cannot be saved right now: " + self->status_.reason +
             ". The saved progress is shown, and the changes of this run are kept and saved when "
             "saving works again");
  return self;
}

PrefDatabase::Outcome PrefDatabase::Fail(int rc, std::string& why) {
  why = Describe(db_, rc);
  // The low byte of an extended code is its primary code: 267 (SQLITE_CORRUPT_VTAB) & 0xff is 11,
  // SQLITE_CORRUPT.
  const int primary = rc & 0xff;
  // Damaged makes Open move the file away, so a lock, a full disk or missing rights must stay
  // Failed.
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Outcome::Damaged : Outcome::Failed;
}

int PrefDatabase::OpenConnection(Access access) {
  if (access == Access::ReadWrite) {
    return sqlite3_open_v2(settings_.path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  }
  int rc = sqlite3_open_v2(settings_.path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
  if (rc == SQLITE_OK && ExecSql(db_, "SELECT count(*) FROM sqlite_schema") == SQLITE_OK) return rc;
  // A log-mode file in a folder that cannot be written cannot even be read without its side
  // files; read as it stands, it still shows the last progress that reached the file itself.
  sqlite3_close_v2(db_);
  db_ = nullptr;
  immutable_ = true;
  // Read alone, the file is the whole of the save: a later save may write over it if it stays so.
  if (!LogHoldsCommits(settings_.path)) readAlone_ = StampOf(settings_.path);
  return sqlite3_open_v2(ImmutableUri(settings_.path).c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                         nullptr);
}

PrefDatabase::Outcome PrefDatabase::TryOpen(Access access, std::string& why) {
  immutable_ = false;
  readAlone_.reset();
  int rc = OpenConnection(access);
  if (rc != SQLITE_OK) return Fail(rc, why);
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, settings_.busyTimeoutMs);

  // Everything up to the schema check only reads, so a damaged file is moved aside unchanged.
  std::string problem;
  if ((rc = CheckIntegrity(db_, problem)) != SQLITE_OK) return Fail(rc, why);
  if (!problem.empty()) {
    why = "integrity check: " + problem;
    return Outcome::Damaged;
  }
  const SchemaCheck schema = InspectSchema(db_);
  if (schema.rc != SQLITE_OK) return Fail(schema.rc, why);
  if (schema.state == SchemaState::Foreign) {
    why = schema.why;
    return Outcome::Damaged;
  }
  const bool readOnly = access == Access::ReadOnly || sqlite3_db_readonly(db_, "main") == 1;
  if (readOnly && schema.state == SchemaState::Empty) {
    why = "it is empty and cannot be written";
    return Outcome::Failed;
  }

  if (!readOnly && (rc = SetDurability(db_)) != SQLITE_OK) return Fail(rc, why);
  if (settings_.maxPageCount > 0) {
    ExecSql(db_, ("PRAGMA max_page_count = " + std::to_string(settings_.maxPageCount)).c_str());
  }
  if (schema.state == SchemaState::Empty && (rc = CreateSchema(db_)) != SQLITE_OK) return Fail(rc, why);
  if (!Reload()) return Fail(sqlite3_errcode(db_), why);
  return Outcome::Ok;
}

bool PrefDatabase::Reload() {
  // Both tables are read into local maps first, so a failure in the second leaves both stores as
  // they were.
  PrefMap obscured, plain;
  if (obscuredTable_.Load(db_, obscured) != SQLITE_OK || plainTable_.Load(db_, plain) != SQLITE_OK) return false;
  obscuredStore_.Load(std::move(obscured));
  plainStore_.Load(std::move(plain));
  dataVersion_ = DataVersion();
  return true;
}

PrefDatabase::Outcome PrefDatabase::OpenReadOnlyIfItExists() {
  // Only a file that is there can hold progress worth showing; a locked one is left alone.
  const int primary = sqlite3_errcode(db_) & 0xff;
  // Comes after the error code is read, since that code is held by the connection closed here.
  Close(true);
  if (!IsRegularFile(settings_.path) || primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return Outcome::Failed;
  // Kept apart from Open's `why`, so the log names the read-write failure that led here.
  std::string readWhy;
  const Outcome outcome = TryOpen(Access::ReadOnly, readWhy);
  if (outcome != Outcome::Ok) Close(true);
  return outcome;
}

void PrefDatabase::MoveAsideAndRestore(const std::string& why) {
  const std::string& path = settings_.path;
  Close(true);
  std::optional<std::string> moved = MoveAsideCorrupt(path, StampNow());
  if (!moved) {
    Block(Blocker::NoFile, "the save file is damaged and could not be moved aside");
    Log::Error("Preference store: " + path + " is unreadable (" + why +
               ") and could not be moved aside; it is left untouched and the game runs with an in-memory "
               "store, nothing is saved this run");
    return;
  }
  movedAsideTo_ = *moved;
  if (const std::optional<std::time_t> taken = RestoreNewestSoundBackup(path)) {
    notice_ = "Your save was damaged, so the game brought back its backup from " + FriendlyTime(*taken) + ".";
    Log::Error("Preference store: " + path + " is unreadable (" + why + "); moved it to " + *moved + " and " +
               notice_);
    return;
  }
  notice_ = "Your save was damaged and no backup could be found, so a new game starts. The damaged file was kept.";
  Log::Error("Preference store: " + path + " is unreadable (" + why + "); moved it to " + *moved +
             " and started a fresh store");
}

void PrefDatabase::BringBackMissing() {
  // Only a store with neither a file nor a backup is a new game.
  const std::optional<std::time_t> taken = RestoreNewestSoundBackup(settings_.path);
  if (!taken) return;
  notice_ = "Your save was missing, so the game brought back its backup from " + FriendlyTime(*taken) + ".";
  Log::Error("Preference store: " + settings_.path + " is missing; " + notice_);
}

std::optional<std::time_t> PrefDatabase::RestoreNewestSoundBackup(const std::string& path) {
  for (const StoreBackup& backup : ListBackups(path)) {
    std::string unsound;
    if (!BackupIsSound(backup.path, unsound)) {
      Log::Warning("Preference store: backup " + backup.path + " cannot be used (" + unsound + ")");
      continue;
    }
    sqlite3 *from = nullptr, *to = nullptr;
    int rc = sqlite3_open_v2(backup.path.c_str(), &from, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_open_v2(path.c_str(), &to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) rc = CopyDatabase(from, to);
    sqlite3_close_v2(from);
    sqlite3_close_v2(to);
    if (rc != SQLITE_OK) {
      Log::Error("Preference store: could not bring back " + backup.path + " (" + sqlite3_errstr(rc) + ")");
      return std::nullopt;
    }
    return backup.taken;
  }
  return std::nullopt;
}

void PrefDatabase::CheckWritable(InstanceLock::State lock) {
  // The first match gives the reason: a read-only file is reported as such even when another copy
  // holds the lock. An Unavailable lock alone blocks nothing.
  if (sqlite3_db_readonly(db_, "main") == 1) {
    Block(Blocker::ReadOnly, ReasonForReadOnly(settings_.path));
  } else if (lock == InstanceLock::State::TakenByOther) {
    Block(Blocker::OtherCopy, kReasonOtherCopy);
  } else if (DiskNearlyFull(settings_.path)) {
    Block(Blocker::WriteFailed, kReasonDiskFull);
  }
}

bool PrefDatabase::HasRows(const char* table) {
  // EXISTS stops at the first row, and a failed query counts as no rows.
  SqlStatement st(db_, std::string("SELECT EXISTS(SELECT 1 FROM ") + table + ")");
  return st.Step() == SQLITE_ROW && st.ColumnInt64(0) != 0;
}

bool PrefDatabase::TakeBackup() {
  if (!db_) return false;
  const std::optional<std::string> written = WriteBackup(db_, settings_.path);
  if (!written) return false;
  // Old backups are pruned only once the new one is written, so a failed backup costs none of
  // them.
  PruneBackups(settings_.path, settings_.backupsKept);
  Log::Info("Preference store: backed up to " + *written);
  return true;
}

void PrefDatabase::TakeBackupIfDue() {
  // Empty stores are not backed up; otherwise repeated empty starts could push real progress out
  // of the backups kept.
  if (!HasRows(obscuredTable_.Name()) && !HasRows(plainTable_.Name())) return;
  const std::vector<StoreBackup> backups = Backups();
  const std::time_t now = std::time(nullptr);
  // Relies on the newest backup being in front. With backupEverySeconds at 3600, one taken 1800
  // seconds ago ends the call here, while one exactly 3600 seconds old lets a new one be made.
  if (!backups.empty() && now - backups.front().taken < settings_.backupEverySeconds) return;
  TakeBackup();
}

bool PrefDatabase::RestoreBackup(const std::string& backupPath) {
  std::string unsound;
  // Checked before anything is written, so an unusable choice leaves the current progress alone.
  if (!BackupIsSound(backupPath, unsound)) {
    Log::Error("Preference store: " + backupPath + " cannot be brought back (" + unsound + ")");
    return false;
  }
  if (!db_ || !status_.writable) {
    Log::Error("Preference store: cannot bring back a backup, " +
               (status_.reason.empty() ? std::string("the store is not open") : status_.reason));
    return false;
  }
  // The progress it replaces is kept too, and pruning waits so the chosen backup stays.
  if ((HasRows(obscuredTable_.Name()) || HasRows(plainTable_.Name())) && !WriteBackup(db_, settings_.path)) {
    // The current rows could not be kept, so they are not replaced either.
    return false;
  }
  sqlite3* from = nullptr;
  int rc = sqlite3_open_v2(backupPath.c_str(), &from, SQLITE_OPEN_READONLY, nullptr);
  if (rc == SQLITE_OK) rc = CopyDatabase(from, db_);
  sqlite3_close_v2(from);
  // Reload runs only after a good copy. It makes both stores match the restored rows and drops
  // changes that were still pending.
  if (rc != SQLITE_OK || !Reload()) {
    Log::Error("Preference store: could not bring back " + backupPath + " (" + Describe(db_, rc) + ")");
    return false;
  }
  PruneBackups(settings_.path, settings_.backupsKept);
  Log::Info("Preference store: brought back " + backupPath);
  return true;
}

bool PrefDatabase::ExportTo(const std::string& path) {
  if (!db_) {
    Log::Error("Preference store: nothing to export, the store runs in memory");
    return false;
  }
  if (!WriteStandaloneCopy(db_, path)) return false;
  Log::Info("Preference store: exported the save to " + path);
  return true;
}

bool PrefDatabase::ImportFrom(const std::string& path, std::string* why) {
  std::string unsound;
  if (!BackupIsSound(path, unsound)) {
    Log::Error("Preference store: " + path + " is not a save of this game (" + unsound + "); nothing was changed");
    if (why) *why = unsound;
    return false;
  }
  if (!RestoreBackup(path)) {
    if (why) *why = status_.reason.empty() ? "the save could not be written" : status_.reason;
    return false;
  }
  StoreCommitted();
  return true;
}

void PrefDatabase::BringInStagedImport() {
  const std::string staged = StagedImportPath(settings_.path);
  if (!Exists(staged)) return;
  std::string why;
  notice_ = ImportFrom(staged, &why) ? "The save from the chosen file is loaded."
                                     : "The chosen file is not a save of this game, so nothing was changed.";
  std::error_code ec;
  fs::remove(staged, ec);
  StoreCommitted();
}

void PrefDatabase::Close(bool leaveFileAsIs) {
  // Done even without a connection, so no rows of an earlier attempt stay visible after a failed
  // open.
  obscuredStore_.Load({});
  plainStore_.Load({});
  if (!db_) return;
  // Closing the last connection normally folds the log into the main file and deletes it; this
  // setting leaves both as they are.
  if (leaveFileAsIs) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close_v2(db_);
  // A later Close, such as the destructor's after a failed open, then stops at the null check.
  db_ = nullptr;
}

}  // namespace engine
