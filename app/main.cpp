// thimble: the game's executable. Sets up the runtime and its services, then plays the level in a
// window, or headless with the autoplay.

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Setup.h"
#include "content/autoplay/GesturePlayer.h"
#include "content/autoplay/LevelSeries.h"
#include "content/autoplay/LevelTrace.h"
#include "content/autoplay/PhaseShots.h"
#include "content/scenes/SceneKit.h"
#include "engine/backend/sdl/SdlRunner.h"
#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/LevelManager.h"

namespace {

using namespace thimble;
using namespace thimble::app;

std::unique_ptr<engine::prefs::Store> openStore(const Options& o, engine::Log& log) {
    const std::filesystem::path dir =
        o.dataDir.empty() ? engine::prefs::defaultDataDir() : std::filesystem::path(o.dataDir);
    std::string message;
    auto store = engine::prefs::SqliteStore::open(engine::prefs::storeFile(dir), &message);
    if (!message.empty()) log.warning(message);
    if (store) return store;
    log.warning("prefs: playing without a save this time; progress will not be kept");
    return std::make_unique<engine::prefs::MemoryStore>();
}

/// The desktop's save (SQLite, in the data folder) and services.
Platform desktop(const Options& o) {
    Platform p;
    p.openStore = [&o](engine::Log& log) { return openStore(o, log); };
    p.installServices = [](engine::Runtime& rt) { engine::platform::installDesktopServices(rt); };
    return p;
}

int fail(const std::string& line) {
    std::fprintf(stderr, "thimble: %s\n", line.c_str());
    return 2;
}

/// Plays o.levels levels in a row with the autoplay's series, each within o.maxSeconds.
int playLevels(engine::Runtime& rt, const app::Options& o, LevelSeries& series) {
    const float dt = 1.0f / 60.0f;
    while (series.levelsDone() < o.levels) {
        rt.step(dt);
        if (series.levelSeconds() > o.maxSeconds) {
            GameManager* gm = GameManager::instance();
            std::fprintf(stderr,
                         "thimble: level %d did not end within %.0f s of game time (stuck in phase %s)\n",
                         LevelManager::currentLevel(), static_cast<double>(o.maxSeconds),
                         gm ? PhasesName(gm->currentPhase).c_str() : "?");
            return 1;
        }
    }
    say(series.summary());
    // Wall time differs run to run; on stderr it leaves the level lines and the summary repeatable.
    std::fprintf(stderr, "thimble: %s\n", series.timing().c_str());
    return 0;
}

int playHeadless(const app::Options& o) {
    // Opened before anything plays: a path it cannot write is a bad flag, not a lost report.
    std::ofstream balance;
    if (!o.balanceFile.empty()) {
        errno = 0;
        balance.open(o.balanceFile, std::ios::out | std::ios::trunc);
        if (!balance)
            return fail("--balance " + o.balanceFile + ": cannot write it (" +
                        (errno != 0 ? std::string(std::strerror(errno)) : std::string("cannot open")) + ")");
    }
    engine::Runtime rt(seedOf(o));
    std::string error = setUp(rt, o, desktop(o));
    if (error.empty()) error = loadLevel(rt, o);
    if (!error.empty()) return fail(error);
    LevelTrace* trace = addAutoplay(rt, o, error);
    if (!trace) return fail(error);
    if (LevelSeries* series = trace->gameObject().getComponent<LevelSeries>()) {
        if (balance.is_open())
            series->setBalanceWriter([&balance](const std::string& row) {
                balance << row << '\n' << std::flush;
            });
        const int code = playLevels(rt, o, *series);
        if (balance.is_open() && !balance) return fail("--balance " + o.balanceFile + ": writing it failed");
        return code;
    }

    const float dt = 1.0f / 60.0f;
    // A bound of more frames than a long counts (inf, 1e30 s) is no practical bound.
    const double frames = static_cast<double>(o.maxSeconds) / static_cast<double>(dt);
    const long maxFrames = frames < static_cast<double>(std::numeric_limits<long>::max())
                               ? static_cast<long>(frames)
                               : std::numeric_limits<long>::max();
    long frame = 0;
    while (!trace->gameEnded() && frame < maxFrames) {
        rt.step(dt);
        ++frame;
    }
    GameManager* gm = GameManager::instance();
    if (!trace->gameEnded()) {
        std::fprintf(stderr,
                     "thimble: the level did not end within %.0f s of game time (stuck in phase %s)\n",
                     static_cast<double>(o.maxSeconds), gm ? PhasesName(gm->currentPhase).c_str() : "?");
        return 1;
    }
    std::printf("level ended after %ld frames (%.2f s of game time) with %d stars\n", frame, rt.time().time,
                gm ? gm->currentStars : 0);
    return 0;
}

/// Plays one level with the autoplay at a fixed frame time, keeping the pictures PhaseShots plans.
int playForShots(engine::Runtime& rt, engine::sdl::SdlRunner& window, const app::Options& o) {
    std::error_code ec;
    std::filesystem::create_directories(o.shotsDir, ec);
    if (ec || !std::filesystem::is_directory(o.shotsDir))
        return fail("--shots " + o.shotsDir + ": cannot make the folder (" + ec.message() + ")");
    std::string error;
    LevelTrace* trace = addAutoplay(rt, o, error);
    if (!trace) return fail(error);
    // The end screen is pictured as the player first sees it, before anything is tapped on it.
    if (auto* player = trace->gameObject().getComponent<GesturePlayer>()) player->playsAfterLevel = false;

    PhaseShots shots(o.shotsDir);
    std::vector<uint8_t> previous;  // the last frame drawn before this one
    int written = 0;
    std::string writeError;
    window.setFrameDrawnHook([&] {
        int w = 0, h = 0;
        std::vector<uint8_t> now = window.readDrawnPixels(w, h);
        for (const PhaseShots::Picture& p : shots.takeDue()) {
            const bool usePrevious = p.previousFrame && previous.size() == now.size();
            std::string err;
            if (engine::sdl::SdlRunner::writePicture(p.path, usePrevious ? previous : now, w, h, err))
                ++written;
            else if (writeError.empty())
                writeError = err;
        }
        previous.swap(now);
    });

    const float dt = 1.0f / 60.0f;
    const double frameBound = static_cast<double>(o.maxSeconds) / dt;
    const long maxFrames = frameBound < 1e12 ? static_cast<long>(frameBound) : 1000000000000L;
    long frame = 0;
    while (!trace->gameEnded() && frame < maxFrames && !window.quitRequested()) {
        window.runFrames(1, dt);
        ++frame;
    }
    // The frame that ended the level has been drawn; the end screen settles, and is pictured.
    for (long after = 0; trace->gameEnded() && !shots.finished() && after < 60 * 10; ++after)
        window.runFrames(1, dt);
    window.setFrameDrawnHook(nullptr);
    if (!writeError.empty()) return fail("--shots: " + writeError);
    if (!trace->gameEnded()) {
        GameManager* gm = GameManager::instance();
        std::fprintf(stderr,
                     "thimble: the level did not end within %.0f s of game time (stuck in phase %s)\n",
                     static_cast<double>(o.maxSeconds), gm ? PhasesName(gm->currentPhase).c_str() : "?");
        return 1;
    }
    if (!o.quiet) say("wrote " + std::to_string(written) + " pictures to " + o.shotsDir);
    return 0;
}

int playWindow(const app::Options& o) {
    engine::Runtime rt(seedOf(o));
    std::string error = setUp(rt, o, desktop(o));
    if (!error.empty()) return fail(error);
    engine::sdl::SdlRunner window(rt);
    engine::sdl::WindowOptions wo;
    if (!o.contentDir.empty()) wo.resourceDir = o.contentDir;
    wo.width = o.width;
    wo.height = o.height;
    // Beside the game on a wide window: the palette's darkest brown, calm, and apart from the
    // shop's wooden floor at the column's foot.
    wo.barColour = content::palette::ink;
    // With software GL the drawing is CPU work done at presenting; waiting for it makes the
    // reported frame time the whole cost of a frame.
    wo.finishEachFrame = o.stats;
    if (o.antiAliasing == "off") {
        wo.edgeSmoothing = engine::gles::EdgeSmoothing::Off;
    } else if (o.antiAliasing == "pass") {
        wo.edgeSmoothing = engine::gles::EdgeSmoothing::Pass;
    } else if (!o.antiAliasing.empty()) {  // "4x"
        wo.edgeSmoothing = engine::gles::EdgeSmoothing::Multisample;
        wo.sceneSamples = o.antiAliasing[0] - '0';
    }
    if (!window.open(wo)) return fail(window.error());
    error = loadLevel(rt, o);
    if (!error.empty()) return fail(error);
    if (!o.shotsDir.empty()) return playForShots(rt, window, o);
    if (o.autoplay && !addAutoplay(rt, o, error)) return fail(error);
    openScreen(o.screen);

    if (!o.screenshot.empty()) {
        window.runFrames(o.frames);
        if (!window.screenshot(o.screenshot)) return fail(window.error());
        if (!o.quiet) say("wrote " + o.screenshot + " after " + std::to_string(o.frames) + " frames");
    } else {
        window.run();
    }
    if (o.stats) say(window.statsReport());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::parseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "thimble: %s (see thimble --help)\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(app::helpText().c_str(), stdout);
        return 0;
    }
    try {
        return options->headless ? playHeadless(*options) : playWindow(*options);
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}
