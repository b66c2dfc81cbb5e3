#include "platform/store/move_aside.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/base/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSideSuffixes[] = {"-wal", "-shm", "-journal"};
constexpr int kMaxAttempts = 1000;

// A name that cannot be looked at counts as taken, so it is never overwritten.
bool Exists(const std::string& p) {
  std::error_code ec;
  return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
}

// The main name and every side name with `stem` are all free.
bool NameFree(const std::string& stem) {
  if (Exists(stem)) return false;
  for (const char* s : kSideSuffixes) {
    if (Exists(stem + s)) return false;
  }
  return true;
}

}  // namespace

std::string StampNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

std::optional<std::string> MoveAsideCorrupt(const std::string& path, std::string_view stamp) {
  const std::string base = path + ".corrupt-" + std::string(stamp);
  std::string target;
  for (int n = 0; n < kMaxAttempts && target.empty(); ++n) {
    const std::string candidate = n == 0 ? base : base + "-" + std::to_string(n);
    if (NameFree(candidate)) target = candidate;
  }
  if (target.empty()) {
    Log::Error("Preference store: no free name to move " + path + " aside");
    return std::nullopt;
  }

  // Side files first: a fresh database must never meet the old file's write-ahead log.
  std::vector<std::pair<std::string, std::string>> moved;
  auto undo = [&] {
    for (auto it = moved.rbegin(); it != moved.rend(); ++it) std::rename(it->second.c_str(), it->first.c_str());
  };
  std::vector<std::pair<std::string, std::string>> plan;
  for (const char* s : kSideSuffixes) plan.emplace_back(path + s, target + s);
  plan.emplace_back(path, target);
  for (const auto& [from, to] : plan) {
    if (!Exists(from)) continue;
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
      Log::Error("Preference store: could not move " + from + " to " + to + ": " + ec.message());
      undo();
      return std::nullopt;
    }
    moved.emplace_back(from, to);
  }
  return target;
}

}  // namespace engine
