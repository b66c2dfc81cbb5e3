#pragma once
// Shared fixture of the routine tests: a scheduler and a log of its own, and an event list
// routines write to so tests can check what ran and in which order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/routine/routine_scheduler.h"

namespace engine::test {

// Writes "~name" to the event list when destroyed, showing a routine's locals were torn down.
struct Sentinel {
  std::vector<std::string>* events;
  std::string name;
  ~Sentinel() { events->push_back("~" + name); }
};

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetCurrent(&log);
    RoutineScheduler::SetCurrent(&scheduler);
  }
  void TearDown() override {
    RoutineScheduler::SetCurrent(nullptr);
    Log::SetCurrent(nullptr);
  }
  // One frame at time scale 1.
  void Frame(float dt) {
    scheduler.Tick(dt, dt);
    scheduler.EndOfFrame();
  }
  int ErrorCount() const {
    int n = 0;
    for (const auto& e : log.Entries()) n += e.level == LogLevel::Error;
    return n;
  }

  // Declared before the scheduler: routines it destroys at teardown still write to them.
  Log log;
  std::vector<std::string> events;
  RoutineScheduler scheduler;
};

}  // namespace engine::test
