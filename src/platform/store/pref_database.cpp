#include "platform/store/pref_database.h"

#include <cassert>
#include <utility>

#include "platform/base/log.h"
#include "platform/store/browser_persistence.h"
#include "platform/store/move_aside.h"
#include "platform/store/pref_schema.h"
#include "platform/store/sql_statement.h"

namespace engine {

namespace {

// Invalid settings are a programmer mistake; a release build still runs on the defaults.
PrefDatabaseSettings Checked(PrefDatabaseSettings s) {
  assert(!s.obscureKey.empty() && "PrefDatabaseSettings::obscureKey must not be empty");
  assert(s.busyTimeoutMs >= 0 && "PrefDatabaseSettings::busyTimeoutMs must not be negative");
  const PrefDatabaseSettings defaults;
  if (s.obscureKey.empty()) {
    Log::Error("Preference store: empty obscuring key, using the default one");
    s.obscureKey = defaults.obscureKey;
  }
  if (s.busyTimeoutMs < 0) s.busyTimeoutMs = defaults.busyTimeoutMs;
  return s;
}

std::string Describe(sqlite3* db, int rc) {
  const std::string message = SqlError(db), kind = sqlite3_errstr(rc);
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

}  // namespace

PrefDatabase::PrefDatabase(PrefDatabaseSettings settings)
    : settings_(std::move(settings)), obscuredTable_(settings_.obscureKey) {}

PrefDatabase::~PrefDatabase() { Close(false); }

std::unique_ptr<PrefDatabase> PrefDatabase::Open(const PrefDatabaseSettings& settings) {
  std::unique_ptr<PrefDatabase> self(new PrefDatabase(Checked(settings)));
  const std::string& path = self->settings_.path;
  if (path.empty()) {
    Log::Error("Preference store: no file given; running with an in-memory store, nothing is saved this run");
    return self;
  }

  std::string why;
  Outcome outcome = self->TryOpen(why);
  if (outcome == Outcome::Damaged) {
    self->Close(true);
    std::optional<std::string> moved = MoveAsideCorrupt(path, CorruptStampNow());
    if (!moved) {
      Log::Error("Preference store: " + path + " is unreadable (" + why +
                 ") and could not be moved aside; it is left untouched and the game runs with an in-memory "
                 "store, nothing is saved this run");
      return self;
    }
    self->movedAsideTo_ = *moved;
    Log::Error("Preference store: " + path + " is unreadable (" + why + "); moved it to " + *moved +
               " and started a fresh store");
    outcome = self->TryOpen(why);
  }
  if (outcome != Outcome::Ok) {
    self->Close(true);
    Log::Error("Preference store: cannot open " + path + " (" + why +
               "); running with an in-memory store, nothing is saved this run");
    return self;
  }
  Log::Info("Preference store: opened " + path);
  return self;
}

PrefDatabase::Outcome PrefDatabase::Fail(int rc, std::string& why) {
  why = Describe(db_, rc);
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Outcome::Damaged : Outcome::Failed;
}

PrefDatabase::Outcome PrefDatabase::TryOpen(std::string& why) {
  int rc = sqlite3_open_v2(settings_.path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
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

  if ((rc = SetDurability(db_)) != SQLITE_OK) return Fail(rc, why);
  if (schema.state == SchemaState::Empty && (rc = CreateSchema(db_)) != SQLITE_OK) return Fail(rc, why);
  PrefMap obscured, plain;
  if ((rc = obscuredTable_.Load(db_, obscured)) != SQLITE_OK) return Fail(rc, why);
  if ((rc = plainTable_.Load(db_, plain)) != SQLITE_OK) return Fail(rc, why);
  obscuredStore_.Attach(db_, std::move(obscured));
  plainStore_.Attach(db_, std::move(plain));
  return Outcome::Ok;
}

void PrefDatabase::Close(bool leaveFileAsIs) {
  obscuredStore_.Attach(nullptr, {});
  plainStore_.Attach(nullptr, {});
  if (!db_) return;
  if (leaveFileAsIs) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

}  // namespace engine
