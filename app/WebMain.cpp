// thimble in the browser: the page hands over its query as the command line (Module.arguments);
// the game is set up as on the desktop, then plays on the page's animation frames. main returns
// once the frames are started, and the runtime lives on with the page.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Setup.h"
#include "content/autoplay/LevelTrace.h"
#include "content/scenes/SceneKit.h"
#include "engine/backend/web/BrowserServices.h"
#include "engine/backend/web/BrowserStore.h"
#include "engine/backend/web/WebRunner.h"
#include "engine/core/core.h"
#include "engine/prefs/MemoryStore.h"

namespace {

using namespace thimble;
using namespace thimble::app;

/// What plays for the page's whole life (the page calls back into it after main has returned).
struct Game {
    Options options;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::web::WebRunner> runner;
    engine::Ref<LevelTrace> trace;  // the autoplay's, while its level lasts
    bool statsSaid = false;
};

int fail(const std::string& line) {
    std::fprintf(stderr, "thimble: %s\n", line.c_str());
    return 2;
}

/// The flags a page has no use for (no terminal, no files of its own, the canvas's own size) are
/// named on stderr and dropped, so that a link with one of them still plays.
void dropDesktopFlags(Options& o) {
    const Options plain;
    std::vector<std::string> dropped;
    auto drop = [&dropped](bool given, const char* flag) {
        if (given) dropped.push_back(flag);
    };
    drop(o.headless, "--headless");
    drop(!o.dataDir.empty(), "--data-dir");
    drop(!o.contentDir.empty(), "--content");
    drop(!o.screenshot.empty(), "--screenshot");
    drop(o.frames != plain.frames, "--frames");
    drop(!o.shotsDir.empty(), "--shots");
    drop(o.levels != plain.levels, "--levels");
    drop(!o.balanceFile.empty(), "--balance");
    drop(o.maxSeconds != plain.maxSeconds, "--max-seconds");
    drop(o.width != plain.width || o.height != plain.height, "--size");
    if (dropped.empty()) return;
    std::string line;
    for (const std::string& flag : dropped) line += (line.empty() ? "" : ", ") + flag;
    std::fprintf(stderr, "thimble: the browser plays without %s (%s only on the desktop)\n", line.c_str(),
                 dropped.size() == 1 ? "it works" : "they work");
    o.headless = plain.headless;
    o.dataDir = plain.dataDir;
    o.contentDir = plain.contentDir;
    o.screenshot = plain.screenshot;
    o.frames = plain.frames;
    o.shotsDir = plain.shotsDir;
    o.levels = plain.levels;
    o.balanceFile = plain.balanceFile;
    o.maxSeconds = plain.maxSeconds;
    o.width = plain.width;
    o.height = plain.height;
}

/// The browser's save (the page's local storage) and services.
Platform browser() {
    Platform p;
    p.openStore = [](engine::Log& log) -> std::unique_ptr<engine::prefs::Store> {
        std::string message;
        auto store = engine::web::openBrowserStore(&message);
        if (!message.empty()) log.warning(message);
        if (store) return store;
        log.warning("prefs: playing without a save this time; progress will not be kept");
        return std::make_unique<engine::prefs::MemoryStore>();
    };
    p.installServices = [](engine::Runtime& rt) { engine::web::installBrowserServices(rt); };
    return p;
}

engine::web::RunnerOptions runnerOptions(const Options& o) {
    engine::web::RunnerOptions ro;
    // Beside the game on a wide page: the palette's darkest brown, as on the desktop.
    ro.barColour = content::palette::ink;
    if (o.antiAliasing == "off") {
        ro.edgeSmoothing = engine::gles::EdgeSmoothing::Off;
    } else if (o.antiAliasing == "pass") {
        ro.edgeSmoothing = engine::gles::EdgeSmoothing::Pass;
    } else if (!o.antiAliasing.empty()) {  // "4x"
        ro.edgeSmoothing = engine::gles::EdgeSmoothing::Multisample;
        ro.sceneSamples = o.antiAliasing[0] - '0';
    }
    return ro;
}

int play(Game& game) {
    const Options& o = game.options;
    game.runtime = std::make_unique<engine::Runtime>(seedOf(o));
    engine::Runtime& rt = *game.runtime;
    std::string error = setUp(rt, o, browser());
    if (!error.empty()) return fail(error);
    game.runner = std::make_unique<engine::web::WebRunner>(rt);
    if (!game.runner->open(runnerOptions(o))) return fail(game.runner->error());
    error = loadLevel(rt, o);
    if (!error.empty()) return fail(error);
    if (o.autoplay) {
        LevelTrace* trace = addAutoplay(rt, o, error);
        if (!trace) return fail(error);
        game.trace = trace;
    }
    openScreen(o.screen);
    if (o.stats)
        game.runner->setAfterFrame([&game] {
            // The figures of the level the autoplay played, once, as the desktop prints them on exit.
            if (game.statsSaid || !game.trace || !game.trace->gameEnded()) return;
            game.statsSaid = true;
            say(game.runner->statsReport());
        });
    game.runner->start();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::parseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "thimble: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(app::helpText().c_str(), stdout);
        return 0;
    }
    dropDesktopFlags(*options);
    // Kept for the page's life: its frames and events call into it after main has returned.
    static Game game;
    game.options = *options;
    try {
        return play(game);
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}
