#include "platform/store/browser_persistence.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
// The browser's in-memory file system has no shared memory for a write-ahead log; a rollback
// journal is gone once a save commits, so the copy taken after it holds one whole state.
const char* StoreJournalMode() { return "delete"; }

// The page defines purrPersist (web/persist.js); without it the store simply stays in memory.
void StoreCommitted() {
  EM_ASM({
    if (Module.purrPersist) Module.purrPersist();
  });
}
#else
const char* StoreJournalMode() { return "wal"; }

void StoreCommitted() {}
#endif

}  // namespace engine
