#pragma once
// The layout of the preference database file, and the checks that tell whether an existing
// file is a sound store of ours before anything in it is trusted or changed.
#include <sqlite3.h>

#include <string>

namespace engine {

inline constexpr const char* kObscuredTable = "obscured_prefs";
inline constexpr const char* kPlainTable = "plain_prefs";
// Written into the file header so a stranger's database is never taken for ours ("Purr").
inline constexpr int kStoreApplicationId = 0x50757272;
inline constexpr int kStoreSchemaVersion = 1;

enum class SchemaState { Empty, Ours, Foreign };

struct SchemaCheck {
  int rc = SQLITE_OK;  // an error reading the file; state and why are meaningless then
  SchemaState state = SchemaState::Empty;
  std::string why;  // what is foreign about it
};

// Reads only: never changes the file.
SchemaCheck InspectSchema(sqlite3* db);

// Creates both tables and stamps the header, in one transaction; SQLITE_OK or an error.
int CreateSchema(sqlite3* db);

// Runs SQLite's integrity check; SQLITE_OK with `problem` empty when the file is sound.
int CheckIntegrity(sqlite3* db, std::string& problem);

}  // namespace engine
