#pragma once
// The scheduler's record of one started routine: the chain of coroutine frames it runs (the
// started one first, the awaited child being run last) and what it waits for now.
// Internal to the routine library; game code only sees RoutineHandle.
#include "platform/base/std_compat.h"
#include <cstdint>
#include <functional>
#include <vector>

namespace engine::detail {

enum class WaitKind { None, Seconds, Realtime, EndOfFrame, Until, While, NextFrame, Child };

struct WaitRequest {
  WaitKind kind = WaitKind::None;
  double seconds = 0;
  std::function<bool()> condition;
};

struct RoutineTask {
  std::uint64_t id = 0;
  const void* owner = nullptr;
  std::vector<std::coroutine_handle<>> frames;  // this record owns every frame in it
  WaitRequest wait;
  double waited = 0;  // seconds counted towards a timed wait
  bool running = false;      // inside a resume, somewhere down the call stack
  bool stopRequested = false;
  bool failed = false;
  bool finished = false;
};

// Defined by the scheduler: records a wait, adopts an awaited child, reports a failure.
void SetWait(RoutineTask& task, WaitRequest request);
void AdoptChild(RoutineTask& task, std::coroutine_handle<> child);
void ReportException(RoutineTask* task);

}  // namespace engine::detail
