#pragma once
// Routes the engine log into a local Log for one test and counts its warnings.
#include <string>

#include "platform/base/log.h"

namespace engine::test {

class LogCapture {
 public:
  LogCapture() { Log::SetCurrent(&log_); }
  ~LogCapture() { Log::SetCurrent(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  int Warnings() const {
    int n = 0;
    for (const LogEntry& e : log_.Entries()) n += e.level == LogLevel::Warning;
    return n;
  }
  std::string LastWarning() const {
    for (auto it = log_.Entries().rbegin(); it != log_.Entries().rend(); ++it) {
      if (it->level == LogLevel::Warning) return it->message;
    }
    return "";
  }

 private:
  Log log_;
};

}  // namespace engine::test
