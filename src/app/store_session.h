#pragma once
// The save file for one run of the game, as the window and the headless driver both use it:
// what happens while it opens goes to a boot log that echoes warnings (the game's engine has no
// log yet), and both stores are saved when the run ends. The database's open settings are made
// in one place, StoreSettingsFor().
#include <memory>
#include <string>

#include "platform/base/log.h"
#include "platform/store/pref_database.h"

namespace app {

// The settings the game opens its save file with; an empty path means the user's data directory.
engine::PrefDatabaseSettings StoreSettingsFor(const std::string& storePath);

class StoreSession {
 public:
  explicit StoreSession(std::string storePath);
  // Saves and closes the file if it is open, then gives the log back.
  ~StoreSession();
  StoreSession(const StoreSession&) = delete;
  StoreSession& operator=(const StoreSession&) = delete;

  // Opens the file on first use.
  engine::PrefDatabase& Open();
  // The file opened (the user's data directory when no path was given); empty before Open()
  // and for a save kept in memory.
  const std::string& FilePath() const { return filePath_; }
  // Saves both stores when `save`, then closes the file; the next Open() reads it again.
  void Close(bool save);

 private:
  std::string storePath_;
  std::string filePath_;
  engine::Log bootLog_;
  engine::Log* previousLog_ = nullptr;
  std::unique_ptr<engine::PrefDatabase> db_;
};

}  // namespace app
