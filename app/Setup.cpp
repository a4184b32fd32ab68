#include "app/Setup.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "content/autoplay/GesturePlayer.h"
#include "content/autoplay/LevelSeries.h"
#include "content/autoplay/LevelTrace.h"
#include "content/scenes/GarmentByName.h"
#include "content/scenes/LevelScene.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/SetDressing.h"
#include "engine/assets/assets.h"
#include "engine/backend/headless/EngineServices.h"
#include "engine/core/core.h"
#include "engine/input/Input.h"
#include "engine/input/ScreenColumn.h"
#include "engine/prefs/Store.h"
#include "game/economy/SaveCheck.h"
#include "game/levelflow/ContentCheck.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/Playbook.h"
#include "game/ui/MainPanel.h"
#include "game/ui/PanelsManager.h"

namespace thimble::app {

void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
}

std::string stampNow(engine::Runtime& rt) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "[%7.2fs] ", rt.time().time);
    return buf;
}

std::filesystem::path contentDir(const Options& o) {
    return o.contentDir.empty() ? std::filesystem::path(THIMBLE_CONTENT_DIR)
                                : std::filesystem::path(o.contentDir);
}

unsigned seedOf(const Options& o) {
    return o.seedGiven ? o.seed
                       : static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
}

std::string setUp(engine::Runtime& rt, const Options& o, const Platform& platform) {
    rt.log().setSink([&o](const engine::LogLine& l) {
        // A series of levels prints its own lines; the per-level diagnostics would drown them.
        // Lines of every frame stay in the engine's log; echoed they would bury the trace.
        if (l.level == engine::LogLevel::Debug) return;
        if ((o.quiet || o.levels > 0) && l.level == engine::LogLevel::Info) return;
        const char* tag = l.level == engine::LogLevel::Error     ? "error: "
                          : l.level == engine::LogLevel::Warning ? "warning: "
                                                                 : "";
        say(std::string("log: ") + tag + l.text);
    });
    rt.addService<engine::prefs::Store>(platform.openStore(rt.log()));
    const std::filesystem::path content = contentDir(o);
    if (std::error_code ec; !std::filesystem::is_directory(content, ec))
        return "content folder " + content.string() +
               (std::filesystem::exists(content, ec) ? " is not a folder" : " does not exist");
    rt.addService(std::make_unique<engine::assets::AssetDatabase>(content));
    // Before anything reads the save: a hostile value is repaired, with a warning, not played on.
    SaveCheck::Repair();
    platform.installServices(rt);
    engine::installFrameServices(rt);
    // The screen the game lays out for; a window replaces it with its own once it is open.
    const engine::input::ScreenColumn screen = engine::input::ScreenColumn::of(o.width, o.height);
    rt.service<engine::input::Input>()->setScreenSize(screen.width, screen.height);
    rt.service<engine::input::Input>()->setSafeInsets(o.safeInsets);
    // Refused here, with the reason, rather than left to run into the time limit a level later.
    if (const std::string problem = ContentProblem(); !problem.empty())
        return "the content in " + content.string() + " cannot be played: " + problem;
    if (const std::string problem = content::setDressingProblem(); !problem.empty())
        return "the content in " + content.string() + " cannot be played: " + problem;
    return {};
}

std::string loadLevel(engine::Runtime& rt, const Options& o) {
    content::LevelOptions level;
    if (!o.garment.empty()) {
        std::string error;
        level.garment = content::findGarment(o.garment, error);
        if (!level.garment) return "--garment " + o.garment + ": " + error;
    }
    content::registerScenes(rt.scenes(), level);
    rt.scenes().loadSceneNow(content::kLevelScene);
    GameManager* gm = GameManager::instance();
    if (!gm) return "the level scene has no game manager";
    if (!gm->startError().empty()) return "the level cannot start: " + gm->startError();
    return {};
}

LevelTrace* addAutoplay(engine::Runtime& rt, const Options& o, std::string& error) {
    const Playbook* playbook = nullptr;
    try {
        playbook = engine::assets::database().load<Playbook>("Autoplay/Playbook");
        if (playbook) playbook->checkTargets(rt.scenes());
    } catch (const engine::assets::AssetError& e) {
        error = e.what();
        return nullptr;
    }
    if (!playbook) {
        error = "the autoplay playbook Autoplay/Playbook.json is missing from " + contentDir(o).string();
        return nullptr;
    }
    engine::GameObject* autoplay = rt.scenes().activeScene().createObject("Autoplay");
    // A series of levels is told by its level lines alone.
    const bool traced = !o.quiet && o.levels == 0;
    auto* trace = autoplay->addComponent<LevelTrace>([traced](const std::string& s) {
        if (traced) say(s);
    });
    autoplay->addComponent<GesturePlayer>(playbook, [traced, &rt](const std::string& line) {
        if (traced) say(stampNow(rt) + line);
    });
    if (o.levels > 0) {
        // The player plays on from level to level: the autoplay outlives each level's scene.
        autoplay->addComponent<LevelSeries>([](const std::string& line) { say(line); });
        rt.scenes().dontDestroyOnLoad(*autoplay);
    }
    return trace;
}

void openScreen(const std::string& screen) {
    PanelsManager* panels = PanelsManager::instance();
    MainPanel* menu = panels ? panels->mainPanel.get() : nullptr;
    if (!menu || screen.empty()) return;
    if (screen == "shop") menu->ActionCustomize();
    if (screen == "settings") menu->ActionSettings();
}

}  // namespace thimble::app
