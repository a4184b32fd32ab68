#include "app/Options.h"

#include <charconv>
#include <cstdlib>
#include <limits>

namespace thimble::app {

namespace {

bool parseNumber(const std::string& s, unsigned& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Seconds: a positive number. inf, or one too large for a float (1e39), is kept as infinity: no limit.
bool parseSeconds(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    const double d = std::strtod(s.c_str(), &end);              // 1e400 gives inf
    if (end != s.c_str() + s.size() || !(d > 0)) return false;  // NaN fails the comparison too
    out = d > static_cast<double>(std::numeric_limits<float>::max()) ? std::numeric_limits<float>::infinity()
                                                                     : static_cast<float>(d);
    return true;
}

}  // namespace

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--quiet") {
            o.quiet = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--stats") {
            o.stats = true;
        } else if (a == "--screenshot") {
            const std::string* v = value("a file name");
            if (!v) return std::nullopt;
            o.screenshot = *v;
        } else if (a == "--size") {
            const std::string* v = value("a window size such as 1080x2340");
            if (!v) return std::nullopt;
            const size_t x = v->find('x');
            unsigned w = 0, h = 0;
            if (x == std::string::npos || !parseNumber(v->substr(0, x), w) || !parseNumber(v->substr(x + 1), h) ||
                w < 240 || h < 240 || w > 8192 || h > 8192) {
                error = "option --size needs WIDTHxHEIGHT, each from 240 to 8192 (such as 1080x2340), got '" + *v + "'";
                return std::nullopt;
            }
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
        } else if (a == "--shots") {
            const std::string* v = value("a folder");
            if (!v) return std::nullopt;
            o.shotsDir = *v;
        } else if (a == "--garment") {
            const std::string* v = value("a garment, such as Clothes/00_Shirt");
            if (!v) return std::nullopt;
            o.garment = *v;
        } else if (a == "--frames") {
            const std::string* v = value("a whole number");
            if (!v) return std::nullopt;
            unsigned n = 0;
            if (!parseNumber(*v, n) || n == 0 || n > 1000000) {
                error = "option --frames needs a whole number from 1 to 1000000, got '" + *v + "'";
                return std::nullopt;
            }
            o.frames = static_cast<int>(n);
        } else if (a == "--levels") {
            const std::string* v = value("a whole number");
            if (!v) return std::nullopt;
            unsigned n = 0;
            if (!parseNumber(*v, n) || n == 0 || n > 1000000) {
                error = "option --levels needs a whole number from 1 to 1000000, got '" + *v + "'";
                return std::nullopt;
            }
            o.levels = static_cast<int>(n);
        } else if (a == "--data-dir") {
            const std::string* v = value("a folder");
            if (!v) return std::nullopt;
            o.dataDir = *v;
        } else if (a == "--content") {
            const std::string* v = value("a folder");
            if (!v) return std::nullopt;
            o.contentDir = *v;
        } else if (a == "--seed") {
            const std::string* v = value("a whole number");
            if (!v) return std::nullopt;
            if (!parseNumber(*v, o.seed)) {
                error = "option --seed needs a whole number, got '" + *v + "'";
                return std::nullopt;
            }
            o.seedGiven = true;
        } else if (a == "--screen") {
            const std::string* v = value("a screen name");
            if (!v) return std::nullopt;
            if (*v != "shop" && *v != "settings") {
                error = "option --screen needs 'shop' or 'settings', got '" + *v + "'";
                return std::nullopt;
            }
            o.screen = *v;
        } else if (a == "--max-seconds") {
            const std::string* v = value("a number of seconds");
            if (!v) return std::nullopt;
            if (!parseSeconds(*v, o.maxSeconds)) {
                error =
                    "option --max-seconds needs a positive number of seconds (or inf for no limit), got '" +
                    *v + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    if (!o.screenshot.empty() && o.headless) {
        error = "--screenshot needs the window; it cannot be combined with --headless";
        return std::nullopt;
    }
    if (!o.shotsDir.empty() && o.headless) {
        error = "--shots needs the window; it cannot be combined with --headless";
        return std::nullopt;
    }
    if (!o.shotsDir.empty() && !o.screenshot.empty()) {
        error = "--shots and --screenshot each take their own pictures; use one of them";
        return std::nullopt;
    }
    if (o.levels > 0 && !o.headless) {
        error = "--levels goes with --headless";
        return std::nullopt;
    }
    if (o.frames > 0 && o.screenshot.empty()) {
        error = "--frames goes with --screenshot FILE";
        return std::nullopt;
    }
    if (!o.screen.empty() && o.headless) {
        error = "--screen opens a screen in the window; it cannot be combined with --headless";
        return std::nullopt;
    }
    if (!o.screenshot.empty() && o.frames == 0) o.frames = 30;
    return o;
}

std::string helpText() {
    return R"(thimble - run a clothes-repair shop, one garment at a time.

Usage: thimble [options]

Without options the game opens in a window (720 x 1280, portrait); play it with the mouse
or a touch screen.

  --headless          Play one level without a window and print its trace: the autoplay
                      taps and holds through the level with real gestures, following
                      the playbook in the content (Autoplay/Playbook.json).
  --levels N          With --headless: play N levels in a row through the end-of-level
                      screen (opening the chests it offers), print one line per level
                      and a summary; a later run with the same --data-dir goes on from
                      where this one stopped. --max-seconds then limits each level.
  --data-dir DIR      Keep the save (coins, level, settings) in DIR instead of the
                      player's data folder ($XDG_DATA_HOME/thimble or ~/.local/share/thimble).
  --content DIR       Load the game's resource folders from DIR.
  --seed N            Seed the game's random numbers (repeatable runs).
  --max-seconds S     Give up a headless level after S seconds of game time (default 600;
                      inf: never).
  --quiet             Print only the end result.
  --autoplay          In the window, let the autoplay play the level while you watch.
  --screenshot FILE   Run the window for --frames N frames (default 30), write what it
                      shows to FILE as PNG and exit. Works without a display with
                      SDL_VIDEODRIVER=offscreen.
  --frames N          Frames to run before the screenshot.
  --size WxH          The window's size in screen points (default 720x1280); with
                      --screenshot and --shots it is the pictures' size.
  --shots DIR         Let the autoplay play one level in the window at a fixed frame time
                      and write DIR/NN_<Phase>_begin.png (camera arrived, prompt shown)
                      and DIR/NN_<Phase>_end.png (the last frame of the phase) for every
                      phase, then exit. Works offscreen; repeatable with --seed.
  --garment NAME      Play the garment Clothes/NAME (e.g. Clothes/02_Dress) instead of the
                      one the level would choose; headless and in the window.
  --screen NAME       In the window, open the shop or the settings from the main menu
                      at once (NAME is shop or settings), as its button would.
  --stats             On exit, print frame-time figures (median and 99th percentile of
                      the CPU time of a frame) and the time to the first frame.
  --help              Show this text.

Exit codes: 0 done (the headless levels ended); 1 a headless level did not end; 2 bad options,
content, or no window could be opened.
)";
}

}  // namespace thimble::app
