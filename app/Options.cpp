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
    return o;
}

std::string helpText() {
    return R"(thimble - run a clothes-repair shop, one garment at a time.

Usage: thimble [options]

  --headless          Play one level without a window and print its trace: the autoplay
                      taps and holds through the level with real gestures, following
                      the playbook in the content (Autoplay/Playbook.json).
  --data-dir DIR      Keep the save (coins, level, settings) in DIR instead of the
                      player's data folder ($XDG_DATA_HOME/thimble or ~/.local/share/thimble).
  --content DIR       Load the game's resource folders from DIR.
  --seed N            Seed the game's random numbers (repeatable runs).
  --max-seconds S     Give up a headless level after S seconds of game time (default 600).
  --quiet             Print only the end result.
  --help              Show this text.

Exit codes: 0 the level ended; 1 the level did not end; 2 bad options or content.
)";
}

}  // namespace thimble::app
