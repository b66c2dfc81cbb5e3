#pragma once
// Writes one store's pending changes into its table in a single transaction: the wipe first,
// then each key's latest change. On any failure the transaction is rolled back, so the file
// holds either all of the changes or none of them.
#include <sqlite3.h>

#include <string>

#include "platform/store/pref_changes.h"
#include "platform/store/pref_table.h"

namespace engine {

// SQLITE_OK, or the error that stopped the write with SQLite's words for it in `why`.
int WriteChanges(sqlite3* db, const PrefTable& table, const PrefChanges& changes, std::string& why);

}  // namespace engine
