#include "platform/store/store_reasons.h"

#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

namespace engine {

std::string ReasonForReadOnly(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  if (access(folder.empty() ? "." : folder.c_str(), W_OK) != 0) return "the save folder is read-only";
  return "the save file is read-only";
}

std::string ReasonForOpenFailure(const std::string& why) { return "the save file cannot be opened (" + why + ")"; }

std::string ReasonForWriteFailure(int rc, const std::string& why, const std::string& path) {
  switch (rc & 0xff) {
    case SQLITE_FULL: return kReasonDiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN: return ReasonForReadOnly(path);
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "another program is using the save file";
    default: return "writing the save file failed (" + why + ")";
  }
}

}  // namespace engine
