#pragma once
// An event many listeners can hear. Listening gives a subscription that stops the listener when
// it is reset or destroyed, and that is safe to drop after the event itself has gone: a scene's
// widget and the run-wide state it listens to do not end in a fixed order.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "framework/callback.h"

template <class... Args>
class Event {
  struct Table {
    int nextId = 0;
    std::vector<std::pair<int, Callback<Args...>>> listeners;
  };

 public:
  class Subscription {
   public:
    Subscription() = default;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& o) noexcept : _table(std::move(o._table)), _id(o._id) {}
    Subscription& operator=(Subscription&& o) noexcept {
      if (this != &o) {
        Reset();
        _table = std::move(o._table);
        _id = o._id;
      }
      return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
      auto table = _table.lock();
      _table.reset();
      if (!table) return;
      std::erase_if(table->listeners, [this](const auto& l) { return l.first == _id; });
    }
    bool Active() const { return !_table.expired(); }

   private:
    friend class Event;
    Subscription(std::weak_ptr<Table> table, int id) : _table(std::move(table)), _id(id) {}
    std::weak_ptr<Table> _table;
    int _id = 0;
  };

  [[nodiscard]] Subscription Listen(Callback<Args...> listener) {
    int id = ++_table->nextId;
    _table->listeners.emplace_back(id, std::move(listener));
    return Subscription(_table, id);
  }

  // Listeners may stop themselves or others while it runs: one stopped before its turn is not
  // called, one added meanwhile waits for the next event.
  void Raise(const Args&... args) const {
    std::vector<int> ids;
    for (const auto& l : _table->listeners) ids.push_back(l.first);
    for (int id : ids) {
      auto it = std::find_if(_table->listeners.begin(), _table->listeners.end(), [id](const auto& l) { return l.first == id; });
      if (it == _table->listeners.end()) continue;
      Callback<Args...> cb = it->second;
      Invoke(cb, args...);
    }
  }

  std::size_t ListenerCount() const { return _table->listeners.size(); }

 private:
  std::shared_ptr<Table> _table = std::make_shared<Table>();
};
