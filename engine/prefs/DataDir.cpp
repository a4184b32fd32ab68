#include "engine/prefs/DataDir.h"

#include <cstdlib>

namespace engine::prefs {

std::filesystem::path defaultDataDir() {
    // Relative XDG paths are to be ignored (they would depend on the folder the game was started from).
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        std::filesystem::path base(xdg);
        if (base.is_absolute()) return base / "thimble";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "thimble";
    }
    return std::filesystem::path(".") / "thimble-data";
}

std::filesystem::path storeFile(const std::filesystem::path& dataDir) {
    return dataDir / "prefs.sqlite";
}

}  // namespace engine::prefs
