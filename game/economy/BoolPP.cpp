/*
 * Stores booleans as integers; Read maps defaultValue the same way, so the comparison returns it
 * unchanged.
 */
#include "game/economy/BoolPP.h"

#include "engine/prefs/prefs.h"

namespace thimble {

void BoolPP::Save(std::string_view key, bool value) {
    engine::prefs::store().setInt(key, value ? 1 : 0);
}

bool BoolPP::Read(std::string_view key, bool defaultValue) {
    return engine::prefs::store().getInt(key, defaultValue ? 1 : 0) == 1;
}

}  // namespace thimble
