/*
 * Stores messages in a bounded queue, optionally echoing them to stderr, and holds the one pointer
 * through which the static helpers find their log. The pointer does not own the log, so whoever
 * sets it must replace or clear it before that log is destroyed.
 */
#include "platform/base/log.h"

#include <cassert>
#include <cstdio>

namespace engine {

namespace {
Log* g_current = nullptr;
}

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
  if (!enabled_) return;
  // The length is passed along because a string_view need not end in a null.
  if (echo_ && level >= echoLevel_) std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), int(message.size()), message.data());
  entries_.push_back({level, std::string(message)});
  while (entries_.size() > capacity_) entries_.pop_front();
}

Log& Log::Current() {
  assert(g_current && "no log is current: make an engine (or a ScopedLog) first");
  return *g_current;
}

bool Log::HasCurrent() { return g_current != nullptr; }

void Log::SetCurrent(Log* log) { g_current = log; }

Log* Log::Exchange(Log* log) {
  Log* old = g_current;
  g_current = log;
  return old;
}

}  // namespace engine
