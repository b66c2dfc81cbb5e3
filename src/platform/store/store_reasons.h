#pragma once
// Why saves cannot reach the file, in the few words the player reads in the game's banner and
// the log repeats: "progress cannot be saved right now: <reason>".
#include <string>

namespace engine {

inline constexpr const char* kReasonDiskFull = "the disk is full";
inline constexpr const char* kReasonOtherCopy = "another copy of the game is using this save";
inline constexpr const char* kReasonForked =
    "another copy of the game changed this save while this one was open; restart to go on from there";

// Too little room left beside `path` for even one save's log.
bool DiskNearlyFull(const std::string& path);
// Why SQLite can only read the file at `path`: the folder or the file is read-only, something is
// in the way of its log file, or the disk is full.
std::string ReasonForReadOnly(const std::string& path);
// For a file that could not be opened at all; `why` is SQLite's description.
std::string ReasonForOpenFailure(const std::string& why);
// For a save that failed with SQLite result `rc`; `why` is SQLite's description.
std::string ReasonForWriteFailure(int rc, const std::string& why, const std::string& path);

}  // namespace engine
