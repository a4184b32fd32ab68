/*
 * Returns the current runtime's store, adding an in-memory one on first need, which later calls
 * then find.
 */
#include "engine/core/Runtime.h"
#include "engine/prefs/prefs.h"

namespace engine::prefs {

Store& store() {
    Runtime& rt = Runtime::current();
    if (Store* s = rt.service<Store>()) return *s;
    rt.log().warning("prefs: no store was set up; keeping values in memory for this run only");
    return rt.addService<Store>(std::make_unique<MemoryStore>());
}

}  // namespace engine::prefs
