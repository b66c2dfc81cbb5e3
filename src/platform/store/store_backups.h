#pragma once
// The rotation of backups kept beside the save file: FILE.backup-YYYYMMDD-HHMMSS (local time,
// then -1, -2, ... when that name is taken). Each is a consistent copy made through SQLite's
// backup interface, a whole database file of its own, never a raw copy of a file in use.
#include <sqlite3.h>

#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct StoreBackup {
  std::string path;
  std::time_t taken = 0;  // when the file was written
};

// The backups of the store at `storePath`, newest first.
std::vector<StoreBackup> ListBackups(const std::string& storePath);

// Copies the open database `db` into a new backup beside `storePath`; its path, or nullopt
// (after logging) when it could not be written, in which case no partial backup is left.
std::optional<std::string> WriteBackup(sqlite3* db, const std::string& storePath);

// Copies the open database `db` into the file `target` (replacing it), whole or not at all; false
// after logging when it could not be written.
bool WriteStandaloneCopy(sqlite3* db, const std::string& target);

// Deletes the oldest backups beyond the newest `keep`, except the one holding the most saved
// values, which stays as one more.
void PruneBackups(const std::string& storePath, int keep);

// Whether `path` holds a sound store of ours; `why` says what is wrong when it does not.
bool BackupIsSound(const std::string& path, std::string& why);

// Copies the whole database `from` over `to`, as one step; SQLITE_OK or an error.
int CopyDatabase(sqlite3* from, sqlite3* to);

// "23 Dec 2026, 20:46" in local time, for messages the player reads.
std::string FriendlyTime(std::time_t t);

}  // namespace engine
