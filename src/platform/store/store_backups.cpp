#include "platform/store/store_backups.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <tuple>

#include "platform/base/log.h"
#include "platform/store/move_aside.h"
#include "platform/store/pref_schema.h"
#include "platform/store/sql_statement.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kBackupInfix = ".backup-";
constexpr const char* kUnfinished = ".partial";
constexpr int kMaxAttempts = 1000;

struct Found {
  StoreBackup backup;
  long nanos = 0;
  int number = 0;  // the -N of a name that was taken
};

bool Exists(const std::string& p) {
  std::error_code ec;
  return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
}

// The -N after "YYYYMMDD-HHMMSS", 0 for none, -1 when the rest is not a backup name.
int NumberOf(const std::string& rest) {
  if (rest.size() < 15) return -1;
  for (std::size_t i = 0; i < 15; ++i) {
    if (i == 8 ? rest[i] != '-' : !std::isdigit(static_cast<unsigned char>(rest[i]))) return -1;
  }
  if (rest.size() == 15) return 0;
  if (rest[15] != '-' || rest.size() == 16) return -1;
  int n = 0;
  for (std::size_t i = 16; i < rest.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(rest[i])) || n > 100000) return -1;
    n = n * 10 + (rest[i] - '0');
  }
  return n;
}

void Close(sqlite3* db) { sqlite3_close_v2(db); }

// The backup is on the disk before its name says it is complete.
bool SyncFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = fsync(fd) == 0;
  close(fd);
  return synced;
}

// A store given by a bare file name lives in the working directory.
fs::path FolderOf(const fs::path& store) { return store.has_parent_path() ? store.parent_path() : fs::path("."); }

// How many values the game had saved in a backup; -1 when it cannot be read.
std::int64_t SavedRows(const std::string& path) {
  sqlite3* db = nullptr;
  std::int64_t rows = -1;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    SqlStatement st(db, std::string("SELECT count(*) FROM ") + kObscuredTable);
    if (st.Step() == SQLITE_ROW) rows = st.ColumnInt64(0);
  }
  Close(db);
  return rows;
}

}  // namespace

std::vector<StoreBackup> ListBackups(const std::string& storePath) {
  const fs::path store(storePath);
  const std::string prefix = store.filename().string() + kBackupInfix;
  std::vector<Found> found;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(FolderOf(store), ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    const int number = NumberOf(name.substr(prefix.size()));
    struct stat st {};
    if (number < 0 || stat(entry.path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    found.push_back({{entry.path().string(), st.st_mtim.tv_sec}, st.st_mtim.tv_nsec, number});
  }
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    return std::tie(a.backup.taken, a.nanos, a.number) > std::tie(b.backup.taken, b.nanos, b.number);
  });
  std::vector<StoreBackup> out;
  for (const Found& f : found) out.push_back(f.backup);
  return out;
}

int CopyDatabase(sqlite3* from, sqlite3* to) {
  sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
  if (!backup) return sqlite3_errcode(to);
  const int step = sqlite3_backup_step(backup, -1);
  const int finish = sqlite3_backup_finish(backup);
  if (step != SQLITE_DONE) return step;
  return finish;
}

bool WriteStandaloneCopy(sqlite3* db, const std::string& target) {
  // Written under a name the listing ignores, so a backup is never seen half-made.
  const std::string partial = target + kUnfinished;
  sqlite3* out = nullptr;
  int rc = sqlite3_open_v2(partial.c_str(), &out, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Nobody reads the file before it is complete, so it needs no journal and no sync of its own
  // along the way, only one sync once it is whole: a backup before a wipe stays inside a frame.
  if (rc == SQLITE_OK) rc = ExecSql(out, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF");
  if (rc == SQLITE_OK) rc = CopyDatabase(db, out);
  // A plain rollback-journal file: the copy stands alone, with no log beside it.
  if (rc == SQLITE_OK) rc = ExecSql(out, "PRAGMA journal_mode = DELETE");
  std::string why = SqlError(out);
  Close(out);
  std::error_code ec;
  if (rc == SQLITE_OK && !SyncFile(partial)) {
    rc = SQLITE_IOERR_FSYNC;
    why = "it could not be synced to the disk";
  }
  if (rc == SQLITE_OK) fs::rename(partial, target, ec);
  if (rc != SQLITE_OK || ec) {
    Log::Error("Preference store: could not write the copy " + target + " (" + (ec ? ec.message() : why) + ")");
    fs::remove(partial, ec);
    fs::remove(partial + "-journal", ec);
    return false;
  }
  return true;
}

std::optional<std::string> WriteBackup(sqlite3* db, const std::string& storePath) {
  const std::string base = storePath + kBackupInfix + StampNow();
  std::string target;
  for (int n = 0; n < kMaxAttempts && target.empty(); ++n) {
    const std::string candidate = n == 0 ? base : base + "-" + std::to_string(n);
    if (!Exists(candidate) && !Exists(candidate + kUnfinished)) target = candidate;
  }
  if (target.empty()) {
    Log::Error("Preference store: no free name for a backup of " + storePath);
    return std::nullopt;
  }
  if (!WriteStandaloneCopy(db, target)) return std::nullopt;
  return target;
}

void PruneBackups(const std::string& storePath, int keep) {
  // A backup cut short by a kill is never a copy of anything; it only takes room.
  const fs::path store(storePath);
  const std::string prefix = store.filename().string() + kBackupInfix;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(FolderOf(store), ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    const std::size_t at = name.find(kUnfinished);
    if (at != std::string::npos) fs::remove(entry.path(), ec);
  }
  const std::vector<StoreBackup> all = ListBackups(storePath);
  if (all.size() <= std::size_t(std::max(keep, 0))) return;
  // Restarts during the tutorial wipe and back up a near-empty store each time; the copy of the
  // longest game must not be pushed out by them.
  std::size_t fullest = 0;
  std::int64_t most = -1;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const std::int64_t rows = SavedRows(all[i].path);
    if (rows > most) most = rows, fullest = i;
  }
  for (std::size_t i = std::size_t(std::max(keep, 0)); i < all.size(); ++i) {
    if (i == fullest) continue;
    std::error_code ec;
    fs::remove(all[i].path, ec);
    if (ec) Log::Warning("Preference store: could not remove the old backup " + all[i].path + ": " + ec.message());
  }
}

bool BackupIsSound(const std::string& path, std::string& why) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  std::string problem;
  if (rc == SQLITE_OK) rc = CheckIntegrity(db, problem);
  SchemaCheck schema;
  if (rc == SQLITE_OK && problem.empty()) schema = InspectSchema(db);
  if (rc == SQLITE_OK) rc = schema.rc;
  why = rc != SQLITE_OK            ? SqlError(db)
        : !problem.empty()         ? "integrity check: " + problem
        : schema.state != SchemaState::Ours ? (schema.why.empty() ? "it is empty" : schema.why)
                                             : "";
  Close(db);
  return why.empty();
}

std::string FriendlyTime(std::time_t t) {
  std::tm local{};
  localtime_r(&t, &local);
  char buf[64];
  std::strftime(buf, sizeof buf, "%d %b %Y, %H:%M", &local);
  return buf;
}

}  // namespace engine
