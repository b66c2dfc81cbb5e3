#pragma once
// The writes of one player action as one commit: a transaction of a store for the lifetime of
// this object. Saves asked for meanwhile wait for its end, where the outermost transaction
// commits them all at once; a kill before then leaves none of them.
#include "platform/store/pref_store.h"

namespace engine {

class [[nodiscard]] PrefTransaction {
 public:
  explicit PrefTransaction(PrefStore& store) : store_(store) { store_.BeginTransaction(); }
  ~PrefTransaction() { store_.EndTransaction(); }
  PrefTransaction(const PrefTransaction&) = delete;
  PrefTransaction& operator=(const PrefTransaction&) = delete;

 private:
  PrefStore& store_;
};

}  // namespace engine
