#pragma once
// The engine log: three levels, a switch that silences everything, and a ring buffer the
// driver prints. One Log belongs to each Engine; the static helpers write to the current one.
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string message;
};

class Log {
 public:
  explicit Log(std::size_t capacity = 256) : capacity_(capacity) {}

  void Write(LogLevel level, std::string_view message);
  void SetEnabled(bool on) { enabled_ = on; }
  bool Enabled() const { return enabled_; }
  // Echo lines at `minimum` or above to stderr as they are written (the window and the driver
  // do; tests do not).
  void SetEcho(bool on, LogLevel minimum = LogLevel::Info) {
    echo_ = on;
    echoLevel_ = minimum;
  }
  const std::deque<LogEntry>& Entries() const { return entries_; }
  void Clear() { entries_.clear(); }

  // The log of the running engine (or of whoever made one current); asserts when there is none.
  static Log& Current();
  static bool HasCurrent();
  static void SetCurrent(Log* log);
  // Makes `log` current and returns the one that was (null for none).
  static Log* Exchange(Log* log);

  static void Info(std::string_view m) { Current().Write(LogLevel::Info, m); }
  static void Warning(std::string_view m) { Current().Write(LogLevel::Warning, m); }
  static void Error(std::string_view m) { Current().Write(LogLevel::Error, m); }

 private:
  std::size_t capacity_;
  bool enabled_ = true;
  bool echo_ = false;
  LogLevel echoLevel_ = LogLevel::Info;
  std::deque<LogEntry> entries_;
};

const char* LogLevelName(LogLevel level);

// A log of its own, current while it lives, for code that runs without an engine (a unit test
// of plain code, the start of the program); the one current before comes back after it.
class ScopedLog {
 public:
  explicit ScopedLog(std::size_t capacity = 256) : log_(capacity), previous_(Log::Exchange(&log_)) {}
  ~ScopedLog() { Log::SetCurrent(previous_); }
  ScopedLog(const ScopedLog&) = delete;
  ScopedLog& operator=(const ScopedLog&) = delete;
  Log& log() { return log_; }

 private:
  Log log_;
  Log* previous_;
};

}  // namespace engine
