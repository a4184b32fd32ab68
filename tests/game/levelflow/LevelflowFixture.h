#pragma once
// A fresh runtime for the level-flow tests: in-memory store, in-memory content with the twenty
// phases (default tuning unless a test changes it) and one garment, and a level scene with the
// game manager, the HUD, the in-game strip, the registry and the effects.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/core.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/Image.h"
#include "game/levelflow/ClothingArticle.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/LevelManager.h"
#include "game/levelflow/PhaseController.h"
#include "game/levelflow/PhaseInfo.h"
#include "game/levelflow/Phases.h"
#include "game/ui/InGamePanel.h"
#include "game/ui/InGamePanels.h"
#include "game/ui/PanelsManager.h"
#include "game/ui/VFXManager.h"

namespace thimble::testing {

inline constexpr float kFrame = 1.0f / 50.0f;

/// Extra JSON fields per phase, e.g. {Phases::Order, R"("autoComplete": true)"}.
using PhaseTuning = std::map<Phases, std::string>;

/// "Phases/07_Sewing_3"-style file names, as the shipped content names them.
inline std::string phaseFile(Phases p) {
    const int v = static_cast<int>(p);
    return std::string("Phases/") + (v < 10 ? "0" : "") + std::to_string(v) + "_" + PhasesName(p) + ".json";
}

inline engine::assets::MemoryFiles phaseFiles(const PhaseTuning& tuning = {}) {
    engine::assets::MemoryFiles files;
    for (int v = 0; v < kPhasesCount; ++v) {
        const auto p = static_cast<Phases>(v);
        const auto it = tuning.find(p);
        const std::string extra = it == tuning.end() ? "" : ", " + it->second;
        files[phaseFile(p)] =
            R"({"index": )" + std::to_string(v) + R"(, "phaseName": ")" + PhasesName(p) + "\"" + extra + "}";
    }
    return files;
}

inline std::string garmentJson(const std::vector<std::string>& phases, const std::string& unlockInfo = "") {
    std::string list;
    for (const std::string& p : phases) list += (list.empty() ? "\"" : ", \"") + p + "\"";
    std::string json = R"({"possiblePhases": [)" + list + "]";
    if (!unlockInfo.empty()) json += R"(, "unlockInfo": ")" + unlockInfo + "\"";
    return json + "}";
}

/// The garment most tests play: five phases, listed out of member order.
inline const std::vector<std::string>& shirtPhases() {
    static const std::vector<std::string> list{"End", "Ironing", "Intro", "Sewing_1", "Order"};
    return list;
}

inline void clearLevelflowEvents() {
    GameStatics::ClearEvents();
}

class LevelflowFixture : public ::testing::Test {
protected:
    LevelflowFixture() {
        // Static events outlive a test; start and end each one with none.
        clearLevelflowEvents();
        runtime.addService<engine::prefs::Store>(std::make_unique<engine::prefs::MemoryStore>());
        useContent({});
    }
    // Unload before any derived fixture's members go: their objects' disable steps may still
    // write into them.
    void TearDown() override { runtime.scenes().unloadAll(); }
    ~LevelflowFixture() override {
        clearLevelflowEvents();
        // A catalogue set from a test's own objects must not outlive them.
        PhaseInfo::setPhases({});
    }

    /// Replaces the asset database; the phase catalogue reloads from the new one.
    engine::assets::AssetDatabase& useContent(engine::assets::MemoryFiles files) {
        return runtime.addService<engine::assets::AssetDatabase>(
            engine::assets::AssetDatabase::inMemory(std::move(files)));
    }
    /// The twenty phases plus one garment, "Clothes/01_Shirt", listing `garment`.
    void useLevelContent(const PhaseTuning& tuning = {},
                         const std::vector<std::string>& garment = shirtPhases()) {
        engine::assets::MemoryFiles files = phaseFiles(tuning);
        files["Clothes/01_Shirt.json"] = garmentJson(garment);
        useContent(std::move(files));
    }

    /// Loads the level scene now (creation and enable steps run; the first frame has not).
    /// `extra` adds objects after the level's own.
    GameManager* loadLevel(const std::function<void(engine::Scene&)>& extra = {}) {
        runtime.scenes().loadSceneNow("Level", [&](engine::Scene& s) {
            manager = s.createObject("GameManager")->addComponent<GameManager>();
            engine::GameObject* canvas = s.createObject("Canvas");
            strip = s.createObject("InGamePanel", canvas)->addComponent<InGamePanel>();
            hud = s.createObject("InGamePanels", canvas)->addComponent<InGamePanels>();
            fillBar = s.createObject("FillBar", &hud->gameObject())->addComponent<engine::ui::Image>();
            fillBar->setFillAmount(0.0f);
            hud->fillBar = fillBar;
            s.createObject("PanelsManager", canvas)->addComponent<PanelsManager>()->inGamePanel = strip;
            vfx = s.createObject("VFX")->addComponent<VFXManager>();
            if (extra) extra(s);
        });
        return manager;
    }
    /// Loads the level and runs its first frame, at whose end Intro begins.
    GameManager* startLevel(const std::function<void(engine::Scene&)>& extra = {}) {
        loadLevel(extra);
        runtime.step(kFrame);
        return manager;
    }
    /// Completes phases until `phase` runs.
    void advanceTo(Phases phase) {
        for (int guard = 0; manager->currentPhase != phase && guard < kPhasesCount; ++guard)
            manager->CompleteCurrentPhase();
        ASSERT_EQ(manager->currentPhase, phase);
    }
    PhaseController* running() const { return manager->currentPhaseController(); }

    bool logHas(engine::LogLevel level, const std::string& text) {
        for (const engine::LogLine& l : runtime.log().lines())
            if (l.level == level && l.text == text) return true;
        return false;
    }

    engine::Runtime runtime{11};
    GameManager* manager = nullptr;
    InGamePanel* strip = nullptr;
    InGamePanels* hud = nullptr;
    engine::ui::Image* fillBar = nullptr;
    VFXManager* vfx = nullptr;
};

}  // namespace thimble::testing
