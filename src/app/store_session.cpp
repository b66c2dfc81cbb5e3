#include "app/store_session.h"

#include <utility>

#include "platform/store/store_path.h"

namespace app {

engine::PrefDatabaseSettings StoreSettingsFor(const std::string& storePath) {
  engine::PrefDatabaseSettings settings;
  settings.path = storePath.empty() ? engine::DefaultStorePath() : storePath;
  return settings;
}

StoreSession::StoreSession(std::string storePath) : storePath_(std::move(storePath)) {
  bootLog_.SetEcho(true, engine::LogLevel::Warning);
  previousLog_ = engine::Log::Exchange(&bootLog_);
}

StoreSession::~StoreSession() {
  Close(true);
  engine::Log::SetCurrent(previousLog_);
}

engine::PrefDatabase& StoreSession::Open() {
  if (db_) return *db_;
  engine::PrefDatabaseSettings settings = StoreSettingsFor(storePath_);
  filePath_ = settings.path;
  db_ = engine::PrefDatabase::Open(settings);
  return *db_;
}

void StoreSession::Close(bool save) {
  if (!db_) return;
  // The game's stores are the database's, so one save after the game is gone keeps all it wrote.
  if (save) {
    db_->Obscured().Save();
    db_->Plain().Save();
  }
  db_.reset();
}

}  // namespace app
