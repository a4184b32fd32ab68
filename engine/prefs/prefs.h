#pragma once
// The persistent key-value store: the one header game code includes for it.
//   Store        typed int / float / text values by key, every write committed at once
//   SqliteStore  the store on disk (one SQLite file), moves a corrupt file aside and starts fresh
//   MemoryStore  the store in memory, for tests and as the fallback when no file can be opened
//   Transaction  a guard that makes a group of writes one change (all of them saved, or none)
//   defaultDataDir(), storeFile()  where the file lives

#include "engine/prefs/DataDir.h"
#include "engine/prefs/MemoryStore.h"
#include "engine/prefs/SqliteStore.h"
#include "engine/prefs/Store.h"
#include "engine/prefs/Transaction.h"

namespace engine::prefs {

/// The runtime's store. When none was installed (a tool or a test that forgot), an in-memory
/// one is added with a warning, so nothing crashes and nothing pretends to be saved.
Store& store();

}  // namespace engine::prefs
