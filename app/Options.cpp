#include "app/Options.h"

#include <charconv>

namespace thimble::app {

namespace {

bool parseNumber(const std::string& s, unsigned& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool parseNumber(const std::string& s, float& out) {
    try {
        size_t used = 0;
        out = std::stof(s, &used);
        return used == s.size() && out > 0;
    } catch (...) {
        return false;
    }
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
        } else if (a == "--frames") {
            const std::string* v = value("a whole number");
            if (!v) return std::nullopt;
            unsigned n = 0;
            if (!parseNumber(*v, n) || n == 0 || n > 1000000) {
                error = "option --frames needs a whole number from 1 to 1000000, got '" + *v + "'";
                return std::nullopt;
            }
            o.frames = static_cast<int>(n);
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
        } else if (a == "--max-seconds") {
            const std::string* v = value("a number of seconds");
            if (!v) return std::nullopt;
            if (!parseNumber(*v, o.maxSeconds)) {
                error = "option --max-seconds needs a positive number, got '" + *v + "'";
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
    if (o.frames > 0 && o.screenshot.empty()) {
        error = "--frames goes with --screenshot FILE";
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
  --data-dir DIR      Keep the save (coins, level, settings) in DIR instead of the
                      player's data folder ($XDG_DATA_HOME/thimble or ~/.local/share/thimble).
  --content DIR       Load the game's resource folders from DIR.
  --seed N            Seed the game's random numbers (repeatable runs).
  --max-seconds S     Give up a headless level after S seconds of game time (default 600).
  --quiet             Print only the end result.
  --autoplay          In the window, let the autoplay play the level while you watch.
  --screenshot FILE   Run the window for --frames N frames (default 30), write what it
                      shows to FILE as PNG and exit. Works without a display with
                      SDL_VIDEODRIVER=offscreen.
  --frames N          Frames to run before the screenshot.
  --stats             On exit, print frame figures: the main thread's time per frame
                      (median, 99th percentile), the whole process's CPU time per frame
                      (all threads, the GL driver's included) and the time to the first frame.
  --help              Show this text.

Exit codes: 0 done (a headless level ended); 1 a headless level did not end; 2 bad options,
content, or no window could be opened.
)";
}

}  // namespace thimble::app
