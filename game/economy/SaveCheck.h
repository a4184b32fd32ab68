#pragma once
// Checks the values the game keeps in the save before it plays on them. A save edited by hand, or
// left by a broken build, can hold a count beyond the int range, a level below 1, a NaN cash
// amount or a value of the wrong type; the typed reads would quietly give a default for some of
// them and let others stop the game. Each such value is replaced by a sound one, with a warning
// that names its key, what it held and what it now holds.

#include <string>
#include <vector>

namespace thimble {

struct SaveCheck {
    /// Checks and repairs the wallet, the level counters, the shop's cash display, the two
    /// switches and every catalogue item's unlock, selection and video count. Returns the warnings
    /// it logged (empty for a sound save). Call it once the save and the content are in place,
    /// before the level starts.
    static std::vector<std::string> Repair();

    SaveCheck() = delete;
};

}  // namespace thimble
