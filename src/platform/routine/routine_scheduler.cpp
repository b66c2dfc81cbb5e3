#include "platform/routine/routine_scheduler.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <string>

#include "platform/base/log.h"

namespace engine {

namespace {

RoutineScheduler* g_current = nullptr;

// Float frame times summed in double still drift by rounding; this slack lets three 0.1 s
// frames finish a 0.3 s wait.
constexpr double kTimeEpsilon = 1e-6;

std::string DescribeCurrentException() {
  try {
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

namespace detail {

void SetWait(RoutineTask& task, WaitRequest request) {
  task.waited = 0;
  request.seconds = std::max(0.0, request.seconds);
  task.wait = std::move(request);
}

void AdoptChild(RoutineTask& task, std::coroutine_handle<> child) {
  task.frames.push_back(child);
  task.wait = {WaitKind::Child, 0, {}};
}

void ReportException(RoutineTask* task) {
  Log::Error("Routine ended by an exception: " + DescribeCurrentException());
  if (task) task->failed = true;
}

}  // namespace detail

RoutineScheduler::~RoutineScheduler() {
  if (g_current == this) g_current = nullptr;
  StopAll();
  tasks_.clear();
}

RoutineScheduler& RoutineScheduler::Current() {
  assert(g_current && "no routine scheduler is running: make an engine (or a scheduler) first");
  return *g_current;
}

bool RoutineScheduler::HasCurrent() { return g_current != nullptr; }

void RoutineScheduler::SetCurrent(RoutineScheduler* scheduler) { g_current = scheduler; }

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner) {
  Routine::Handle frame = routine.Release();
  if (!frame) return {};
  auto record = std::make_unique<detail::RoutineTask>();
  record->id = ++nextId_;
  record->owner = owner;
  record->frames.push_back(frame);
  frame.promise().task = record.get();
  detail::RoutineTask& task = *record;
  tasks_.push_back(std::move(record));
  Resume(task);
  RoutineHandle handle{task.id};
  Compact();
  return handle;
}

void RoutineScheduler::Resume(detail::RoutineTask& task) {
  ++busy_;
  task.running = true;
  while (!task.finished) {
    if (task.stopRequested || task.frames.empty()) {
      End(task);
      break;
    }
    std::coroutine_handle<> frame = task.frames.back();
    task.wait = {};
    frame.resume();
    if (task.failed || task.stopRequested) {
      End(task);
      break;
    }
    if (frame.done()) {
      // A child ran to its end: drop it and carry on with its parent in the same frame.
      task.frames.pop_back();
      frame.destroy();
      continue;
    }
    if (task.wait.kind == detail::WaitKind::Child) continue;
    break;
  }
  task.running = false;
  --busy_;
}

bool RoutineScheduler::WaitIsOver(detail::RoutineTask& task, double scaledDt, double unscaledDt) {
  switch (task.wait.kind) {
    case detail::WaitKind::Seconds:
      task.waited += scaledDt;
      return task.waited >= task.wait.seconds - kTimeEpsilon;
    case detail::WaitKind::Realtime:
      task.waited += unscaledDt;
      return task.waited >= task.wait.seconds - kTimeEpsilon;
    // Each task is visited once per Tick and a wait begun in this Tick is begun by the task
    // being visited, so the next visit is always the next frame.
    case detail::WaitKind::NextFrame: return true;
    case detail::WaitKind::Until:
    case detail::WaitKind::While: {
      if (!task.wait.condition) return true;
      bool holds = false;
      try {
        holds = task.wait.condition();
      } catch (...) {
        Log::Error("Routine ended by an exception in its wait condition: " + DescribeCurrentException());
        End(task);
        return false;
      }
      return task.wait.kind == detail::WaitKind::Until ? holds : !holds;
    }
    case detail::WaitKind::EndOfFrame:
    case detail::WaitKind::Child:
    case detail::WaitKind::None: return false;
  }
  return false;
}

void RoutineScheduler::Tick(float scaledDt, float unscaledDt) {
  // Ticking from inside a routine would resume routines twice in one frame.
  if (busy_ > 0) return;
  ++busy_;
  double scaled = std::max(0.0f, scaledDt);
  double unscaled = std::max(0.0f, unscaledDt);
  // Routines started during this Tick sit past count and wait for the next one.
  std::size_t count = tasks_.size();
  for (std::size_t i = 0; i < count; ++i) {
    detail::RoutineTask& task = *tasks_[i];
    if (task.finished || task.running) continue;
    if (WaitIsOver(task, scaled, unscaled) && !task.finished) Resume(task);
  }
  --busy_;
  Compact();
}

void RoutineScheduler::EndOfFrame() {
  if (busy_ > 0) return;
  ++busy_;
  std::size_t count = tasks_.size();
  for (std::size_t i = 0; i < count; ++i) {
    detail::RoutineTask& task = *tasks_[i];
    // Waits begun in this phase (by a resumed task, or one it started past count) belong to
    // the next frame's.
    if (task.finished || task.running || task.wait.kind != detail::WaitKind::EndOfFrame) continue;
    Resume(task);
  }
  --busy_;
  Compact();
}

detail::RoutineTask* RoutineScheduler::Find(RoutineHandle handle) const {
  if (handle.id == 0) return nullptr;
  for (const auto& t : tasks_) {
    if (t->id == handle.id) return t.get();
  }
  return nullptr;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  detail::RoutineTask* task = Find(handle);
  if (!task) return;
  StopTask(*task);
  Compact();
}

void RoutineScheduler::StopOwner(const void* owner) {
  if (!owner) return;
  ++busy_;
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    if (tasks_[i]->owner == owner) StopTask(*tasks_[i]);
  }
  --busy_;
  Compact();
}

void RoutineScheduler::StopAll() {
  ++busy_;
  for (std::size_t i = 0; i < tasks_.size(); ++i) StopTask(*tasks_[i]);
  --busy_;
  Compact();
}

void RoutineScheduler::StopTask(detail::RoutineTask& task) {
  if (task.finished) return;
  // A running frame cannot be destroyed under its own feet; it ends at its next suspension.
  if (task.running) {
    task.stopRequested = true;
    return;
  }
  End(task);
}

void RoutineScheduler::End(detail::RoutineTask& task) {
  if (task.finished) return;
  ++busy_;
  task.finished = true;
  task.wait = {};
  // Innermost child first, the way a call stack unwinds.
  while (!task.frames.empty()) {
    std::coroutine_handle<> frame = task.frames.back();
    task.frames.pop_back();
    frame.destroy();
  }
  --busy_;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  const detail::RoutineTask* task = Find(handle);
  return task && !task->finished;
}

int RoutineScheduler::ActiveCount() const {
  int n = 0;
  for (const auto& t : tasks_) n += !t->finished;
  return n;
}

void RoutineScheduler::Compact() {
  if (busy_ > 0) return;
  std::erase_if(tasks_, [](const std::unique_ptr<detail::RoutineTask>& t) { return t->finished; });
}

}  // namespace engine
