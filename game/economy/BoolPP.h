#pragma once
// Booleans over the persistent store: kept as the integer 1 (true) or 0 (false).

#include <string_view>

namespace thimble {

struct BoolPP {
    static void Save(std::string_view key, bool value);
    /// True exactly when the stored integer is 1; any other stored value reads as false.
    static bool Read(std::string_view key, bool defaultValue);
};

}  // namespace thimble
