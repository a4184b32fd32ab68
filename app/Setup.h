#pragma once
// The set-up the desktop's and the browser's mains share: the log's echo, the save, the content,
// the services, the level scene and the autoplay. Each main brings what differs: where the save is
// kept and which platform services there are.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/Options.h"

namespace engine {
class Runtime;
class Log;
}  // namespace engine

namespace engine::prefs {
class Store;
}

namespace thimble {
class LevelTrace;
}

namespace thimble::app {

/// What a platform gives the set-up.
struct Platform {
    /// The save; it says what went wrong (a damaged file moved aside) through the log. Never null.
    std::function<std::unique_ptr<engine::prefs::Store>(engine::Log&)> openStore;
    /// Adds every platform service (haptics, notifications, browser, HTTP, device info, audio).
    std::function<void(engine::Runtime&)> installServices;
};

/// One line on stdout.
void say(const std::string& line);
/// "[  12.34s] ": the game time, in front of the autoplay's lines.
std::string stampNow(engine::Runtime& rt);
/// The content folder: --content, else the one the build was made with.
std::filesystem::path contentDir(const Options& o);
/// The seed: --seed, else one from the clock.
unsigned seedOf(const Options& o);

/// Everything but the runner: the save, the content, the platform and frame services, the scenes.
/// Returns an error line, or empty when the level scene is loaded and its level can start.
std::string setUp(engine::Runtime& rt, const Options& o, const Platform& platform);
/// Loads the level scene (with --garment's garment); an error line, or empty.
std::string loadLevel(engine::Runtime& rt, const Options& o);
/// Adds the autoplay (and the trace) to the loaded level; null with `error` set without a playbook.
LevelTrace* addAutoplay(engine::Runtime& rt, const Options& o, std::string& error);
/// Opens the menu's screen named by --screen ("shop" or "settings"), as its button would.
void openScreen(const std::string& screen);

}  // namespace thimble::app
