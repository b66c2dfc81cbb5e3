#pragma once
// The coroutine type of routines that wait:
//   Routine Blink() { co_await WaitForSeconds{0.5f}; ...; co_await Other(); }
// A Routine does nothing until it is started by a RoutineScheduler (or awaited by a running
// routine, which then runs it as a child to its end before going on).
#include "platform/base/std_compat.h"
#include <utility>

#include "platform/routine/routine_task.h"
#include "platform/routine/waits.h"

namespace engine {

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  // False once started or awaited: the scheduler owns the frame from then on.
  bool Valid() const { return bool(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {

struct WaitAwaiter {
  RoutineTask* task;
  WaitRequest request;

  bool await_ready() const {
    // A routine stopped while running must reach a suspension so it can be torn down.
    if (task && task->stopRequested) return false;
    if (request.kind == WaitKind::Until) return !request.condition || request.condition();
    if (request.kind == WaitKind::While) return !request.condition || !request.condition();
    return false;
  }
  void await_suspend(std::coroutine_handle<>) {
    if (task && task->stopRequested) return;
    if (task) SetWait(*task, std::move(request));
  }
  void await_resume() const {}
};

struct ChildAwaiter {
  RoutineTask* task;
  Routine::Handle child;

  ChildAwaiter(RoutineTask* t, Routine::Handle c) : task(t), child(c) {}
  ChildAwaiter(const ChildAwaiter&) = delete;
  ChildAwaiter& operator=(const ChildAwaiter&) = delete;
  // Only a child that was never handed to the task is still ours to free.
  ~ChildAwaiter() {
    if (child) child.destroy();
  }

  bool await_ready() const { return !child || (!(task && task->stopRequested) && child.done()); }
  void await_suspend(std::coroutine_handle<>);
  void await_resume() const {}
};

}  // namespace detail

struct Routine::promise_type {
  detail::RoutineTask* task = nullptr;

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { detail::ReportException(task); }

  detail::WaitAwaiter await_transform(const WaitForSeconds& w) {
    return {task, {detail::WaitKind::Seconds, w.seconds, {}}};
  }
  detail::WaitAwaiter await_transform(const WaitForSecondsRealtime& w) {
    return {task, {detail::WaitKind::Realtime, w.seconds, {}}};
  }
  detail::WaitAwaiter await_transform(const WaitForEndOfFrame&) { return {task, {detail::WaitKind::EndOfFrame, 0, {}}}; }
  detail::WaitAwaiter await_transform(const NextFrame&) { return {task, {detail::WaitKind::NextFrame, 0, {}}}; }
  detail::WaitAwaiter await_transform(const WaitUntil& w) { return {task, {detail::WaitKind::Until, 0, w.condition}}; }
  detail::WaitAwaiter await_transform(const WaitWhile& w) { return {task, {detail::WaitKind::While, 0, w.condition}}; }
  detail::ChildAwaiter await_transform(Routine&& child) { return {task, child.Release()}; }
  detail::ChildAwaiter await_transform(Routine& child) { return {task, child.Release()}; }
};

inline void detail::ChildAwaiter::await_suspend(std::coroutine_handle<>) {
  if (!task) return;
  child.promise().task = task;
  AdoptChild(*task, std::exchange(child, {}));
}

}  // namespace engine
