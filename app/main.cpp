// thimble: the game's executable. Sets up the runtime and its services, then runs a level.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "content/autoplay/LevelTrace.h"
#include "content/autoplay/GesturePlayer.h"
#include "content/autoplay/Playbook.h"
#include "content/scenes/LevelScene.h"
#include "engine/assets/assets.h"
#include "engine/backend/headless/EngineServices.h"
#include "engine/platform/platform.h"
#include "engine/core/core.h"
#include "engine/prefs/prefs.h"
#include "game/levelflow/GameManager.h"

namespace {

using namespace thimble;

void say(const std::string& line) { std::printf("%s\n", line.c_str()); }

std::string stampNow(engine::Runtime& rt) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "[%7.2fs] ", rt.time().time);
    return buf;
}

std::unique_ptr<engine::prefs::Store> openStore(const app::Options& o, engine::Log& log) {
    const std::filesystem::path dir = o.dataDir.empty() ? engine::prefs::defaultDataDir() : std::filesystem::path(o.dataDir);
    std::string message;
    auto store = engine::prefs::SqliteStore::open(engine::prefs::storeFile(dir), &message);
    if (!message.empty()) log.warning(message);
    if (store) return store;
    log.warning("prefs: playing without a save this time; progress will not be kept");
    return std::make_unique<engine::prefs::MemoryStore>();
}

int playHeadless(const app::Options& o) {
    const unsigned seed = o.seedGiven ? o.seed
                                      : static_cast<unsigned>(
                                            std::chrono::steady_clock::now().time_since_epoch().count());
    engine::Runtime rt(seed);
    rt.log().setSink([&](const engine::LogLine& l) {
        if (o.quiet && l.level == engine::LogLevel::Info) return;
        const char* tag = l.level == engine::LogLevel::Error ? "error: " : l.level == engine::LogLevel::Warning ? "warning: " : "";
        say(std::string("log: ") + tag + l.text);
    });
    rt.addService<engine::prefs::Store>(openStore(o, rt.log()));
    const std::filesystem::path content = o.contentDir.empty() ? std::filesystem::path(THIMBLE_CONTENT_DIR) : std::filesystem::path(o.contentDir);
    if (!std::filesystem::is_directory(content)) {
        std::fprintf(stderr, "thimble: content folder %s does not exist\n", content.c_str());
        return 2;
    }
    rt.addService(std::make_unique<engine::assets::AssetDatabase>(content));
    engine::platform::installDesktopServices(rt);
    engine::installFrameServices(rt);
    const Playbook* playbook = engine::assets::database().load<Playbook>("Autoplay/Playbook");
    if (!playbook) {
        std::fprintf(stderr, "thimble: the autoplay playbook Autoplay/Playbook.json is missing from %s\n",
                     content.c_str());
        return 2;
    }

    content::registerScenes(rt.scenes());
    rt.scenes().loadSceneNow(content::kLevelScene);

    GameManager* gm = GameManager::instance();
    if (!gm || !gm->startError().empty()) {
        std::fprintf(stderr, "thimble: the level cannot start: %s\n",
                     gm ? gm->startError().c_str() : "the level scene has no game manager");
        return 2;
    }
    engine::GameObject* autoplay = rt.scenes().activeScene().createObject("Autoplay");
    auto* trace = autoplay->addComponent<LevelTrace>([&](const std::string& s) {
        if (!o.quiet) say(s);
    });
    autoplay->addComponent<GesturePlayer>(playbook, [&](const std::string& line) {
        if (!o.quiet) say(stampNow(rt) + line);
    });

    const float dt = 1.0f / 60.0f;
    const auto maxFrames = static_cast<long>(o.maxSeconds / dt);
    long frame = 0;
    while (!trace->gameEnded() && frame < maxFrames) {
        rt.step(dt);
        ++frame;
    }
    if (!trace->gameEnded()) {
        std::fprintf(stderr, "thimble: the level did not end within %.0f s of game time (stuck in phase %s)\n",
                     static_cast<double>(o.maxSeconds), PhasesName(gm->currentPhase).c_str());
        return 1;
    }
    std::printf("level ended after %ld frames (%.2f s of game time) with %d stars\n", frame,
                rt.time().time, GameManager::instance() ? GameManager::instance()->currentStars : 0);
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
    if (!options->headless) {
        std::fprintf(stderr, "thimble: this build has no window yet; run it with --headless\n");
        return 2;
    }
    try {
        return playHeadless(*options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "thimble: %s\n", e.what());
        return 2;
    }
}
