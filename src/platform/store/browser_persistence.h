#pragma once
// How a finished save becomes durable where the game runs. On a desktop the file system keeps
// the file; in a browser the files live in memory and are copied to the page's persistent
// storage after each save, so closing the tab loses nothing.
namespace engine {

// The SQLite journal mode the store asks for, in lower case as SQLite reports it.
const char* StoreJournalMode();

// Called after a save has committed: in a browser, starts the copy to persistent storage.
void StoreCommitted();

}  // namespace engine
