/*
 * Counts each save call and reports success without writing anything.
 */
#include "platform/store/memory_pref_store.h"

namespace engine {

bool MemoryPrefStore::Save() {
  ++saveCount_;
  return true;
}

}  // namespace engine
