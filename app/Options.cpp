/*
 * Turns the command-line arguments into an Options value, or into one error line for the user.
 * parseOptions walks the arguments once, left to right, and hands numeric text to small parse
 * helpers that answer only yes or no; the wording of the messages stays with parseOptions. Which
 * options go together is checked after the walk, so their order on the command line does not
 * matter there. Those checks, and the mains later, read a zero count or an empty string as "not
 * given". The help text repeats names and defaults by hand.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "engine/input/ScreenColumn.h"

namespace thimble::app {

namespace {

// Decimal digits only: from_chars skips no blanks and, for an unsigned, takes no sign, so " 5",
// "+5" and "-1" fail, as do empty text and a number too large for unsigned.
bool parseNumber(const std::string& s, unsigned& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text must be used up: "720px" stops at 'p' and fails, although out already holds
    // 720 by then. Callers must not use out after false.
    return ec == std::errc() && p == s.data() + s.size();
}

// Seconds: a positive number. inf, or one too large for a float (1e39), is kept as infinity: no limit.
bool parseSeconds(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    const double d = std::strtod(s.c_str(), &end);              // 1e400 gives inf
    // strtod stops at the first character it cannot use, so "5s" leaves end short of the text's
    // end. It does skip leading blanks, unlike parseNumber.
    if (end != s.c_str() + s.size() || !(d > 0)) return false;  // NaN fails the comparison too
    // Compared while still a double, because casting a double beyond float's range is undefined
    // behaviour.
    out = d > static_cast<double>(std::numeric_limits<float>::max()) ? std::numeric_limits<float>::infinity()
                                                                     : static_cast<float>(d);
    return true;
}

// Pixels: a finite number, 0 or more.
bool parsePixels(const std::string& s, float& out) {
    // Needed for the empty piece in "132,,102,0": strtod would return 0 with end at the text's
    // end, and the piece would pass as 0 pixels.
    if (s.empty()) return false;
    char* end = nullptr;
    const double d = std::strtod(s.c_str(), &end);
    // NaN is false in both range comparisons, so isfinite is what refuses it. The upper limit is a
    // million pixels, inclusive.
    if (end != s.c_str() + s.size() || !std::isfinite(d) || d < 0.0 || d > 1e6) return false;
    out = static_cast<float>(d);
    return true;
}

// T,R,B,L as four numbers of pixels.
bool parseInsets(const std::string& s, engine::input::SafeInsets& out) {
    float v[4] = {};
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        // The first three numbers end at a comma, the fourth takes all that is left. For
        // "132,0,102,0" (11 characters) the pieces start at 0, 4, 6 and 10, and start ends at 12.
        // In "1,2,3,4,5" the fourth piece is "4,5", which parsePixels refuses at its comma.
        const size_t comma = i < 3 ? s.find(',', start) : s.size();
        // A missing comma has to be caught before substr and before start moves on, since npos + 1
        // would wrap to 0.
        if (comma == std::string::npos || !parsePixels(s.substr(start, comma - start), v[i])) return false;
        start = comma + 1;
    }
    if (start != s.size() + 1) return false;  // a fifth number
    // Written only once all four numbers are good, and filled by position: T,R,B,L relies on the
    // order in which SafeInsets takes its values.
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

// A stream drops trailing zeros, so half of 1280 reads "640" and half of 721 "360.5";
// std::to_string would print "640.000000".
std::string pixels(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

}  // namespace

// A repeated option overwrites its earlier value. --help does not end the walk, so a bad option
// beside it still gives an error instead of the help text.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    // The --safe-insets text as typed, for the message after the loop. Non-empty also means the
    // option was given, as parseInsets refuses empty text.
    std::string insetsText;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it as an option. The value is taken as it stands, even if it starts with "--". The
        // reference a still names the option after i has moved.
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
            // The test for npos comes first, as x + 1 would wrap to 0. "1080x2340" splits at 4
            // into 1080 and 2340; "1080x" leaves an empty height and "1x2x3" the height "2x3",
            // both refused by parseNumber.
            if (x == std::string::npos || !parseNumber(v->substr(0, x), w) ||
                !parseNumber(v->substr(x + 1), h) || w < 240 || h < 240 || w > 8192 || h > 8192) {
                error = "option --size needs WIDTHxHEIGHT, each from 240 to 8192 (such as 1080x2340), got '" +
                        *v + "'";
                return std::nullopt;
            }
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
        } else if (a == "--safe-insets") {
            const std::string* v = value("the safe edges T,R,B,L in pixels, such as 132,0,102,0");
            if (!v) return std::nullopt;
            // Only the text is judged here. Whether the insets fit the screen waits until after
            // the loop, because --size may still follow.
            if (!parseInsets(*v, o.safeInsets)) {
                error =
                    "option --safe-insets needs four numbers of pixels T,R,B,L (top, right, bottom, left), "
                    "each 0 or more (such as 132,0,102,0), got '" +
                    *v + "'";
                return std::nullopt;
            }
            insetsText = *v;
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
            // 0 is refused because o.frames == 0 means "not given" in the checks below. The upper
            // limit also keeps the cast to int in range.
            if (!parseNumber(*v, n) || n == 0 || n > 1000000) {
                error = "option --frames needs a whole number from 1 to 1000000, got '" + *v + "'";
                return std::nullopt;
            }
            o.frames = static_cast<int>(n);
        } else if (a == "--levels") {
            const std::string* v = value("a whole number");
            if (!v) return std::nullopt;
            unsigned n = 0;
            // 0 is kept for "no series": playing one traced level depends on it in addAutoplay.
            if (!parseNumber(*v, n) || n == 0 || n > 1000000) {
                error = "option --levels needs a whole number from 1 to 1000000, got '" + *v + "'";
                return std::nullopt;
            }
            o.levels = static_cast<int>(n);
        } else if (a == "--balance") {
            const std::string* v = value("a file name for the CSV");
            if (!v) return std::nullopt;
            // An empty name would look like no --balance at all, and the run would write no CSV
            // without saying so.
            if (v->empty()) {
                error = "option --balance needs a file name for the CSV, got ''";
                return std::nullopt;
            }
            o.balanceFile = *v;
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
            // Makes --seed 0 a real seed: seedOf turns to the clock only while this is false.
            o.seedGiven = true;
        } else if (a == "--screen") {
            const std::string* v = value("a screen name");
            if (!v) return std::nullopt;
            // These are the names openScreen compares against; it does nothing for another name,
            // so a new screen has to be added in both places.
            if (*v != "shop" && *v != "settings") {
                error = "option --screen needs 'shop' or 'settings', got '" + *v + "'";
                return std::nullopt;
            }
            o.screen = *v;
        } else if (a == "--anti-aliasing") {
            const std::string* v = value("pass, 2x, 4x, 8x or off");
            if (!v) return std::nullopt;
            // The mains rely on this list: after "off" and "pass" they read the first character as
            // the sample count, '4' - '0' = 4. A value such as "16x" would come out as 1 there.
            if (*v != "pass" && *v != "off" && *v != "2x" && *v != "4x" && *v != "8x") {
                error = "option --anti-aliasing needs pass, 2x, 4x, 8x or off, got '" + *v + "'";
                return std::nullopt;
            }
            o.antiAliasing = *v;
        } else if (a == "--max-seconds") {
            const std::string* v = value("a number of seconds");
            if (!v) return std::nullopt;
            // Infinity needs no special case in a series of levels, where no level time exceeds
            // it; the loops that count frames cap their bound instead.
            if (!parseSeconds(*v, o.maxSeconds)) {
                error =
                    "option --max-seconds needs a positive number of seconds (or inf for no limit), got '" +
                    *v + "'";
                return std::nullopt;
            }
        } else {
            // Names are compared whole, so "--size=720x1280" and a bare file name end here too.
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // The first combination that fails is the one reported. The browser's main also parses before
    // it drops the desktop's flags, so these refusals hold there as well.
    if (!o.screenshot.empty() && o.headless) {
        error = "--screenshot needs the window; it cannot be combined with --headless";
        return std::nullopt;
    }
    if (!o.shotsDir.empty() && o.headless) {
        error = "--shots needs the window; it cannot be combined with --headless";
        return std::nullopt;
    }
    // playWindow returns straight from playForShots, so a screenshot asked for as well would never
    // be taken.
    if (!o.shotsDir.empty() && !o.screenshot.empty()) {
        error = "--shots and --screenshot each take their own pictures; use one of them";
        return std::nullopt;
    }
    // Only playHeadless runs the loop that counts levels up to N.
    if (o.levels > 0 && !o.headless) {
        error = "--levels goes with --headless";
        return std::nullopt;
    }
    // Testing levels is enough: the check above has already refused levels without --headless.
    if (!o.balanceFile.empty() && o.levels == 0) {
        error = "--balance FILE goes with --headless --levels N";
        return std::nullopt;
    }
    // Only the screenshot branch of playWindow reads frames; a plain window runs until it is
    // closed.
    if (o.frames > 0 && o.screenshot.empty()) {
        error = "--frames goes with --screenshot FILE";
        return std::nullopt;
    }
    if (!o.antiAliasing.empty() && o.headless) {
        error = "--anti-aliasing sets how the window draws; it cannot be combined with --headless";
        return std::nullopt;
    }
    if (!o.screen.empty() && o.headless) {
        error = "--screen opens a screen in the window; it cannot be combined with --headless";
        return std::nullopt;
    }
    if (!insetsText.empty()) {
        // Against the game's screen at this size (the column, on a landscape window).
        const auto screen = engine::input::ScreenColumn::of(o.width, o.height);
        const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
        const engine::input::SafeInsets& in = o.safeInsets;
        // At the default 720x1280, top and bottom may take 640 together and left and right 360.
        // Exactly half passes: 320 + 320 is accepted, 400 + 300 is not.
        if (in.top + in.bottom > h * 0.5f || in.left + in.right > w * 0.5f) {
            error = "option --safe-insets " + insetsText + " leaves less than half of the " +
                    std::to_string(screen.width) + "x" + std::to_string(screen.height) +
                    " screen: top and bottom may take " + pixels(h * 0.5f) +
                    " pixels together at most, left and right " + pixels(w * 0.5f);
            return std::nullopt;
        }
    }
    // The default is filled in here and not in Options, where a 30 would make every run without
    // --screenshot fail the --frames check above.
    if (!o.screenshot.empty() && o.frames == 0) o.frames = 30;
    return o;
}

// The defaults quoted here (720x1280, 600 seconds, 30 frames) are plain text: change them together
// with Options and parseOptions.
std::string helpText() {
    // A raw string, printed with its line breaks and indents as they stand. It ends at the first
    // closing bracket followed directly by a double quote, so the text must not contain that pair.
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
  --balance FILE      With --levels: write the economy of each level to FILE as CSV
                      (level, garment, stars, coins before and after, coins spent in the
                      shop and the items bought, items won in chests and gifts, keys,
                      items unlocked so far); tools/plot_balance.py draws it.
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
                      --screenshot and --shots it is the pictures' size. A window
                      wider than 3:4 shows the game in a 9:16 column of its height.
                      Headless, it is the screen the level is laid out and played on.
  --safe-insets T,R,B,L
                      Keep the interface's edge rows this many pixels in from the top,
                      right, bottom and left edges of the game's screen, as on a phone
                      with a notch or a gesture bar (default 0,0,0,0); they must leave
                      at least half of the screen.
  --shots DIR         Let the autoplay play one level in the window at a fixed frame time
                      and write DIR/NN_<Phase>_begin.png (camera arrived, prompt shown)
                      and DIR/NN_<Phase>_end.png (the last frame of the phase) for every
                      phase, and the end-of-level screen, then exit. Works offscreen;
                      repeatable with --seed.
  --garment NAME      Play the garment Clothes/NAME (e.g. Clothes/02_Dress) instead of the
                      one the level would choose; headless and in the window.
  --screen NAME       In the window, open the shop or the settings from the main menu
                      at once (NAME is shop or settings), as its button would.
  --stats             On exit, print frame figures: the main thread's time per frame
                      (median, 99th percentile), the whole process's CPU time per frame
                      (all threads, the GL driver's included) and the time to the first frame.
  --anti-aliasing HOW How the window and its pictures smooth the edges of the 3D scene:
                      pass (the default: one smoothing pass over the scene as drawn), 2x,
                      4x or 8x (multisampling with that many samples a pixel, at most what
                      the GL offers; costly on a software GL) or off. The interface is
                      drawn without.
  --help              Show this text.

Exit codes: 0 done (the headless levels ended); 1 a headless level did not end; 2 bad options,
content, or no window could be opened.
)";
}

}  // namespace thimble::app
