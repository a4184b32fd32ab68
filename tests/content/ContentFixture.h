#pragma once
// The shipped game on a fresh runtime, as the content tests play it: an in-memory save, the shipped
// resource folder, recording platform services and the frame services, with the game's statics
// reset before and after. ShippedGame is the rig for a test that makes its own (or several);
// ContentFixture is the same as a test fixture.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "content/scenes/GarmentByName.h"
#include "content/scenes/LevelScene.h"
#include "engine/assets/assets.h"
#include "engine/backend/headless/EngineServices.h"
#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "game/levelflow/PhaseInfo.h"
#include "game/util/GameStatics.h"

namespace thimble::testing {

class ShippedGame {
public:
    explicit ShippedGame(uint32_t seed) : rt(seed) {
        // Static events outlive a runtime; start and end each one with none.
        GameStatics::Reset();
        rt.addService<engine::prefs::Store>(std::make_unique<engine::prefs::MemoryStore>());
        rt.addService(std::make_unique<engine::assets::AssetDatabase>(THIMBLE_CONTENT_DIR));
        fakes = engine::platform::installRecordingServices(rt);
        engine::installFrameServices(rt);
    }
    ~ShippedGame() {
        rt.scenes().unloadAll();
        GameStatics::Reset();
        // A catalogue read from this runtime's content must not outlive it.
        PhaseInfo::setPhases({});
    }
    ShippedGame(const ShippedGame&) = delete;
    ShippedGame& operator=(const ShippedGame&) = delete;

    /// Registers the game's scenes, with `garment` (such as "Clothes/02_Dress") as the level's
    /// when one is given, and loads the level scene; no frame has run yet.
    void loadLevel(const std::string& garment = {}) {
        content::LevelOptions options;
        if (!garment.empty()) {
            std::string error;
            options.garment = content::findGarment(garment, error);
            ASSERT_NE(options.garment, nullptr) << error;
        }
        content::registerScenes(rt.scenes(), options);
        rt.scenes().loadSceneNow(content::kLevelScene);
    }

    engine::Runtime rt;
    engine::platform::RecordingServices fakes;
};

class ContentFixture : public ::testing::Test, public ShippedGame {
protected:
    explicit ContentFixture(uint32_t seed) : ShippedGame(seed) {}
    // Unload before a derived fixture's members go (a headless runner, say): their objects'
    // disable steps may still reach them.
    void TearDown() override { rt.scenes().unloadAll(); }
};

}  // namespace thimble::testing
