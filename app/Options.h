#pragma once
// The command line of the thimble executable.

#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace thimble::app {

struct Options {
    bool help = false;
    bool headless = false;
    std::string dataDir;     // empty: the player's data directory
    std::string contentDir;  // empty: the content the build was made with
    unsigned seed = 0;       // 0: seeded from the clock
    bool seedGiven = false;
    float maxSeconds = 600.0f;  // game-time limit of a headless level
    bool quiet = false;
    bool autoplay = false;   // in a window: let the autoplay play, to watch it
    std::string screenshot;  // write the window's pixels here after `frames` frames, then exit
    int frames = 0;
    bool stats = false;  // print frame-time figures on exit
    int width = 720;     // window size in screen points (--size WxH)
    int height = 1280;
    std::string shotsDir;     // play one level in the window and keep a picture of each phase here
    std::string garment;      // play this garment of "Clothes" instead of the level's own choice
    std::string screen;       // in a window: open "shop" or "settings" from the menu at once
    int levels = 0;           // headless: play this many levels in a row (0: one level, traced)
    std::string balanceFile;  // with levels: write one CSV row of the economy per level here
    engine::input::SafeInsets safeInsets;  // --safe-insets T,R,B,L: a notched phone's safe edges, in pixels

    std::string antiAliasing;  // --anti-aliasing: pass, off or Nx (empty: the window's default)
};

/// Parses argv; on a bad flag returns nullopt and sets `error` to a line naming it.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);

/// The --help text.
std::string helpText();

}  // namespace thimble::app
