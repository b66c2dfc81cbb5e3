/*
 * Each write or delete changes the live map and the pending set together, so reads see it before
 * any save. Save() hands that set to the save step, or leaves it to the outermost
 * EndTransaction().
 */
#include "platform/store/map_pref_store.h"

#include <cassert>
#include <utility>

namespace engine {

void ApplyChanges(const PrefChanges& changes, PrefMap& map) {
  // The wipe goes first: DeleteAll() empties the keys, so those present were changed after it.
  if (changes.deleteAll) map.Clear();
  for (const auto& [key, value] : changes.keys) {
    if (value) map.Set(key, *value);
    else map.Erase(key);
  }
}

void MapPrefStore::Load(PrefMap loaded) {
  values_ = std::move(loaded);
  pending_ = {};
}

void MapPrefStore::Write(std::string_view key, PrefValue value) {
  values_.Set(key, value);
  pending_.keys.insert_or_assign(std::string(key), std::move(value));
}

void MapPrefStore::DeleteKey(std::string_view key) {
  values_.Erase(key);
  // Recorded even when the key is not in the map: a damaged row in the file goes with it.
  pending_.keys.insert_or_assign(std::string(key), std::nullopt);
}

void MapPrefStore::DeleteAll() {
  values_.Clear();
  pending_.keys.clear();
  pending_.deleteAll = true;
}

bool MapPrefStore::Save() {
  ++saveCount_;
  // True here only means deferred; a failed write shows in EndTransaction()'s result.
  if (transactionDepth_ > 0) {
    commitAtEnd_ = true;
    return true;
  }
  return Commit();
}

bool MapPrefStore::EndTransaction() {
  assert(transactionDepth_ > 0 && "EndTransaction without BeginTransaction");
  // At depth 2 an inner end leaves 1 and writes nothing; without a Save() inside, changes stay
  // pending.
  if (transactionDepth_ == 0 || --transactionDepth_ > 0 || !commitAtEnd_) return true;
  commitAtEnd_ = false;
  return Commit();
}

bool MapPrefStore::Commit() {
  if (pending_.Empty()) return true;
  if (step_ && !step_->Write(pending_)) return false;
  pending_ = {};
  return true;
}

}  // namespace engine
