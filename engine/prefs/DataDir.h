#pragma once
// Where the game keeps its files on a desktop: the store file and anything else that must survive a restart.

#include <filesystem>

namespace engine::prefs {

/// $XDG_DATA_HOME/thimble when that is set to an absolute path, else $HOME/.local/share/thimble,
/// else ./thimble-data in the current folder. The folder is not created here.
std::filesystem::path defaultDataDir();

/// The store file inside a data folder: dataDir / "prefs.sqlite".
std::filesystem::path storeFile(const std::filesystem::path& dataDir);

}  // namespace engine::prefs
