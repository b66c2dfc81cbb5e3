/*
 * Keeps the lock as a table of id and owner pairs. Take adds a pair and hands out a hold with the
 * id and a weak pointer to the table; releasing erases the pair with that id. The lock is free
 * once the table is empty.
 */
#include "framework/input_lock.h"

#include <algorithm>

#include "platform/base/log.h"

void InputLock::Hold::Release() {
  auto table = _table.lock();
  _table.reset();
  if (!table) return;
  std::erase_if(table->holds, [this](const auto& h) { return h.first == _id; });
}

bool InputLock::Hold::Held() const {
  auto table = _table.lock();
  if (!table) return false;
  return std::any_of(table->holds.begin(), table->holds.end(), [this](const auto& h) { return h.first == _id; });
}

InputLock::Hold InputLock::Take(std::string owner) {
  std::uint64_t id = ++_table->nextId;
  _table->holds.emplace_back(id, std::move(owner));
  return Hold(_table, id);
}

InputLock::Shared InputLock::Share(std::string owner) { return std::make_shared<Hold>(Take(std::move(owner))); }

std::vector<std::string> InputLock::Owners() const {
  std::vector<std::string> owners;
  for (const auto& h : _table->holds) owners.push_back(h.second);
  return owners;
}

// Ids start again at 1 afterwards, but an old hold with id 1 cannot erase the new hold 1, because
// it points at the old table.
void InputLock::Clear() {
  // A new table: every hold of the old one finds it gone and lets go of nothing.
  _table = std::make_shared<Table>();
  _own = Hold();
}

InputLock& InputLock::operator=(bool held) {
  // False ends every hold, not only the one in _own; a repeated true adds no second one.
  if (!held) {
    Clear();
  } else if (!_own.Held()) {
    _own = Take("IsAction = true");
  }
  return *this;
}

void InputLock::ReportStuck(std::string_view where) {
  ++_stuckReports;
  std::string owners;
  for (const auto& h : _table->holds) owners += (owners.empty() ? "" : ", ") + h.second;
  _lastStuckReport = std::string(where) + ": the input lock stays held with nothing going on (held by " +
                     (owners.empty() ? std::string("nothing") : owners) + ")";
  engine::Log::Error(_lastStuckReport);
}
