/*
 * Turns SQLite result codes and the state of the disk into one short reason for the player.
 * ReasonForWriteFailure sorts by code and passes the permission-like ones to ReasonForReadOnly,
 * which probes folder, file, side logs and free space in that order and gives the first obstacle
 * found.
 */
#include "platform/store/store_reasons.h"

#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace engine {

bool DiskNearlyFull(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  struct statvfs st {};
  // A failed query counts as not full, so callers fall through to their other reasons.
  if (statvfs(folder.empty() ? "." : folder.c_str(), &st) != 0) return false;
  // Widened before multiplying so the product cannot overflow 32 bits. With 4096-byte units, 15
  // free ones (61440 bytes) count as nearly full and 16 (65536) do not.
  return std::uint64_t(st.f_bavail) * st.f_frsize < 64 * 1024;
}

std::string ReasonForReadOnly(const std::string& path) {
  namespace fs = std::filesystem;
  const std::string folder = fs::path(path).parent_path().string();
  if (access(folder.empty() ? "." : folder.c_str(), W_OK) != 0) return "the save folder is read-only";
  // A file that does not exist yet is not read-only, so the search goes on.
  if (access(path.c_str(), W_OK) != 0 && errno != ENOENT) return "the save file is read-only";
  // SQLite opens a file read-only when it cannot make or write the log beside it.
  for (const char* side : {"-wal", "-shm"}) {
    const std::string log = path + side;
    const std::string name = fs::path(log).filename().string();
    std::error_code ec;
    // Links are not followed: a dangling one still counts as something in the way.
    const fs::file_status st = fs::symlink_status(log, ec);
    if (st.type() == fs::file_type::not_found) continue;
    if (st.type() == fs::file_type::directory) return "a folder named " + name + " is in the way of the save's log file";
    if (st.type() != fs::file_type::regular || access(log.c_str(), W_OK) != 0)
      return "the save's log file " + name + " cannot be written";
  }
  if (DiskNearlyFull(path)) return kReasonDiskFull;
  return "the save file is read-only";
}

std::string ReasonForOpenFailure(const std::string& why) { return "the save file cannot be opened (" + why + ")"; }

std::string ReasonForWriteFailure(int rc, const std::string& why, const std::string& path) {
  // Extended codes keep the primary code in the low byte: 1032 & 0xff is 8, SQLITE_READONLY.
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
