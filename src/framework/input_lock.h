#pragma once
// The input lock: almost every control ignores presses while something holds it. Whatever starts
// an action takes a hold and keeps it for the action's length; the hold lets go when it is
// released or destroyed, so it ends with its owner (a component's member, or the completion of an
// animation, tween or timer that captured it) even when the action is cut short. The lock is held
// while any hold lives.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class InputLock {
  struct Table {
    std::uint64_t nextId = 0;
    std::vector<std::pair<std::uint64_t, std::string>> holds;  // id and owner, oldest first
  };

 public:
  class Hold {
   public:
    Hold() = default;
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    Hold(Hold&& o) noexcept : _table(std::move(o._table)), _id(o._id) {}
    Hold& operator=(Hold&& o) noexcept {
      if (this != &o) {
        Release();
        _table = std::move(o._table);
        _id = o._id;
      }
      return *this;
    }
    ~Hold() { Release(); }

    // Lets go now rather than when the hold is destroyed; a second release does nothing.
    void Release();
    // Still keeping the lock: not released, and not ended by the lock's Clear.
    bool Held() const;

   private:
    friend class InputLock;
    Hold(std::weak_ptr<Table> table, std::uint64_t id) : _table(std::move(table)), _id(id) {}
    std::weak_ptr<Table> _table;
    std::uint64_t _id = 0;
  };
  // A hold that rides in copyable callbacks (animation, tween and timer completions): it lets
  // go when released or when the last copy is destroyed with the callbacks that carried it.
  using Shared = std::shared_ptr<Hold>;

  InputLock() = default;
  InputLock(const InputLock&) = delete;
  InputLock& operator=(const InputLock&) = delete;

  // `owner` names what holds, for the dump and for the report of a lock that stays held.
  [[nodiscard]] Hold Take(std::string owner);
  [[nodiscard]] Shared Share(std::string owner);

  bool Held() const { return !_table->holds.empty(); }
  operator bool() const { return Held(); }
  // The owners of the living holds, oldest first.
  std::vector<std::string> Owners() const;

  // Ends every hold at once (a game starting afresh, free play after the tutorial); a hold
  // ended so lets go of nothing later.
  void Clear();
  // As the run-time flag is written by tests and tools: `true` takes a hold of the lock's own,
  // `false` clears.
  InputLock& operator=(bool held);

  // The lock stayed held while nothing happened: logs an error naming the owners and counts it.
  // Holds end with their owners, so this is a programmer's mistake the tests and drills look for.
  void ReportStuck(std::string_view where);
  int StuckReports() const { return _stuckReports; }
  const std::string& LastStuckReport() const { return _lastStuckReport; }
  void ForgetStuckReports() { _stuckReports = 0; }

 private:
  std::shared_ptr<Table> _table = std::make_shared<Table>();
  Hold _own;
  int _stuckReports = 0;
  std::string _lastStuckReport;
};
