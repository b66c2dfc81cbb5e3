#pragma once
// Moving a damaged database out of the way without losing it: the file and its SQLite side
// files (-wal, -shm, -journal) are renamed to FILE.corrupt-STAMP (then -1, -2, ... when that
// name is taken), so the evidence stays on disk and nothing is ever overwritten.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The stamp for now in local time, "YYYYMMDD-HHMMSS".
std::string StampNow();

// Renames `path` and its side files; returns the new name of the main file, or nullopt
// (after logging) when it could not be moved, in which case every file is where it was.
std::optional<std::string> MoveAsideCorrupt(const std::string& path, std::string_view stamp);

}  // namespace engine
