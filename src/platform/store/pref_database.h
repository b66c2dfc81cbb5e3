#pragma once
// The game's preference database: one SQLite file holding two stores, the obscured store for
// everything the game saves and the plain store for values other services read in clear (the
// consent strings). Open() never fails: a damaged file is moved aside and a fresh one started;
// a file that cannot be opened at all leaves both stores running in memory for this run.
// Changes not yet saved are dropped when the database is destroyed.
#include <sqlite3.h>

#include <memory>
#include <string>

#include "platform/store/map_pref_store.h"
#include "platform/store/obscured_table.h"
#include "platform/store/plain_table.h"

namespace engine {

struct PrefDatabaseSettings {
  // The database file (see DefaultStorePath()); empty keeps both stores in memory.
  std::string path;
  // The game's default obscuring key. A build may set its own: values saved under one key
  // read as absent under another. Must not be empty.
  std::string obscureKey = "Purrloft/pref-store/obscure/v1:7f3c9a41e2d86b05";
  // How long a statement waits for another connection's lock, in milliseconds (>= 0).
  int busyTimeoutMs = 2000;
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

 private:
  enum class Outcome { Ok, Damaged, Failed };

  // Saves one table's changes through this database.
  class TableStep final : public PrefSaveStep {
   public:
    TableStep(PrefDatabase& db, const PrefTable& table) : db_(db), table_(table) {}
    bool Write(const PrefChanges& changes) override { return db_.Write(table_, changes); }

   private:
    PrefDatabase& db_;
    const PrefTable& table_;
  };

  explicit PrefDatabase(PrefDatabaseSettings settings);
  Outcome TryOpen(std::string& why);
  Outcome Fail(int rc, std::string& why);
  // `leaveFileAsIs` skips the checkpoint on close so a damaged file keeps its exact bytes.
  void Close(bool leaveFileAsIs);
  bool Write(const PrefTable& table, const PrefChanges& changes);

  PrefDatabaseSettings settings_;
  sqlite3* db_ = nullptr;
  ObscuredTable obscuredTable_;
  PlainTable plainTable_;
  TableStep obscuredStep_{*this, obscuredTable_};
  TableStep plainStep_{*this, plainTable_};
  MapPrefStore obscuredStore_{&obscuredStep_};
  MapPrefStore plainStore_{&plainStep_};
  std::string movedAsideTo_;
  bool warnedMemoryOnly_ = false;
};

}  // namespace engine
