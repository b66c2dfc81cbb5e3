#pragma once
// One table of the preference database, as its store sees it: how rows are read into a map
// and how a value is written back. The obscured and the plain table differ only in encoding.
#include <sqlite3.h>

#include <string_view>

#include "platform/store/pref_map.h"

namespace engine {

class PrefTable {
 public:
  virtual ~PrefTable() = default;

  virtual const char* Name() const = 0;
  // Reads every row that decodes into `into`. A row that does not decode is logged by key and
  // left in the file. Returns SQLITE_OK or the error that stopped the read.
  virtual int Load(sqlite3* db, PrefMap& into) const = 0;
  // Inserts or replaces one row; SQLITE_OK or an error.
  virtual int Put(sqlite3* db, std::string_view key, const PrefValue& value) const = 0;

  int Remove(sqlite3* db, std::string_view key) const;
  int Clear(sqlite3* db) const;
};

// The warning for a stored row that cannot be trusted: it reads as absent.
void WarnUnreadablePref(std::string_view table, std::string_view key, std::string_view why);

}  // namespace engine
