#pragma once
// Runs the started routines. The engine calls Tick once per frame in the update phase and
// EndOfFrame once at the end of the frame; game code starts routines through Current().
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/routine/routine.h"
#include "platform/routine/routine_task.h"

namespace engine {

// Names a started routine. Stays valid (and answers "not running") after the routine ended.
struct RoutineHandle {
  std::uint64_t id = 0;
  bool operator==(const RoutineHandle&) const = default;
};

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  // Stops every routine still running, so their locals are destroyed.
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine at once up to its first wait; one that finishes before waiting returns a
  // handle that is already not running.
  RoutineHandle Start(Routine routine, const void* owner = nullptr);
  // Destroys the routine's frames (their locals' destructors run). A routine that stops
  // itself goes on until its next co_await, where it ends.
  void Stop(RoutineHandle handle);
  // Stops every routine started for owner; a null owner stops nothing.
  void StopOwner(const void* owner);
  void StopAll();
  bool IsRunning(RoutineHandle handle) const;
  int ActiveCount() const;

  // Resumes the routines whose wait is over. Waits begun during a Tick count from the next.
  void Tick(float scaledDt, float unscaledDt);
  // Resumes the routines waiting for the end of the frame.
  void EndOfFrame();

  // The scheduler of the running engine (the one made current last); asserts when there is none.
  static RoutineScheduler& Current();
  static bool HasCurrent();
  static void SetCurrent(RoutineScheduler* scheduler);

 private:
  detail::RoutineTask* Find(RoutineHandle handle) const;
  void Resume(detail::RoutineTask& task);
  bool WaitIsOver(detail::RoutineTask& task, double scaledDt, double unscaledDt);
  void StopTask(detail::RoutineTask& task);
  void End(detail::RoutineTask& task);
  void Compact();

  std::vector<std::unique_ptr<detail::RoutineTask>> tasks_;
  std::uint64_t nextId_ = 0;
  int busy_ = 0;  // depth of resumes and loops; records are only freed at depth 0
};

}  // namespace engine
