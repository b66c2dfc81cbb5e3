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
    Subscription(Subscription&& o) noexcept : table_(std::move(o.table_)), id_(o.id_) {}
    Subscription& operator=(Subscription&& o) noexcept {
      if (this != &o) {
        Reset();
        table_ = std::move(o.table_);
        id_ = o.id_;
      }
      return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
      auto table = table_.lock();
      table_.reset();
      if (!table) return;
      std::erase_if(table->listeners, [this](const auto& l) { return l.first == id_; });
    }
    bool Active() const { return !table_.expired(); }

   private:
    friend class Event;
    Subscription(std::weak_ptr<Table> table, int id) : table_(std::move(table)), id_(id) {}
    std::weak_ptr<Table> table_;
    int id_ = 0;
  };

  [[nodiscard]] Subscription Listen(Callback<Args...> listener) {
    int id = ++table_->nextId;
    table_->listeners.emplace_back(id, std::move(listener));
    return Subscription(table_, id);
  }

  // Listeners may stop themselves or others while it runs: one stopped before its turn is not
  // called, one added meanwhile waits for the next event.
  void Raise(const Args&... args) const {
    std::vector<int> ids;
    for (const auto& l : table_->listeners) ids.push_back(l.first);
    for (int id : ids) {
      auto it = std::find_if(table_->listeners.begin(), table_->listeners.end(), [id](const auto& l) { return l.first == id; });
      if (it == table_->listeners.end()) continue;
      Callback<Args...> cb = it->second;
      Invoke(cb, args...);
    }
  }

  std::size_t ListenerCount() const { return table_->listeners.size(); }

 private:
  std::shared_ptr<Table> table_ = std::make_shared<Table>();
};
