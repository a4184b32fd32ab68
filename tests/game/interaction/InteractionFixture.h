#pragma once
// The level fixture plus what the interaction tests share: a settings asset in the content, the
// camera and touch-guard statics cleared, a stepped clock at 60 frames a second, and a staging
// camera with one viewpoint per phase of the shirt.

#include <functional>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "game/economy/ChestsManager.h"
#include "game/levelflow/CameraMovement.h"
#include "game/ui/OverButton.h"
#include "tests/game/economy/EconomyFixture.h"
#include "tests/game/levelflow/LevelflowFixture.h"

namespace thimble::testing {

inline constexpr float kStep = 1.0f / 60.0f;

/// Every static of the game, back to how a launch starts: events without listeners, the touch
/// guard off.
inline void clearGameStatics() {
    GameStatics::Reset();
}

class InteractionFixture : public LevelflowFixture {
protected:
    InteractionFixture() { clearStatics(); }
    ~InteractionFixture() override { clearStatics(); }

    static void clearStatics() { clearGameStatics(); }

    /// The phases (with `tuning`), the shirt, and the settings asset the Done button reads.
    void useContentWithSetup(const PhaseTuning& tuning = {}) {
        engine::assets::MemoryFiles files = phaseFiles(tuning);
        files["Clothes/01_Shirt.json"] = garmentJson(shirtPhases());
        files["Setup/SetupInfo.json"] = "{}";
        useContent(std::move(files));
    }

    /// Where the viewpoint of the n-th phase of the shirt stands.
    static engine::Vec3 viewpointPosition(int n) { return {10.0f * static_cast<float>(n + 1), 2.0f, 0.0f}; }

    /// A staging camera at the origin with a viewpoint for each phase of the shirt, in level order,
    /// each turned a little further about y. Call while the scene is being built.
    CameraMovement* addStagingCamera(engine::Scene& s, float speed) {
        const std::vector<std::string> order{"Intro", "Order", "Sewing_1", "Ironing", "End"};
        auto* cam = s.createObject("StagingCamera")->addComponent<CameraMovement>();
        cam->speed = speed;
        for (size_t i = 0; i < order.size(); ++i) {
            engine::GameObject* point = s.createObject("View" + order[i]);
            point->transform().setPosition(viewpointPosition(static_cast<int>(i)));
            point->transform().setRotation(engine::euler(0.0f, 20.0f * static_cast<float>(i + 1), 0.0f));
            cam->cameras.push_back({order[i], point});
        }
        return cam;
    }

    float now() const { return static_cast<float>(engine::time().time); }
    void frames(int n) { runtime.run(n, kStep); }
    /// Steps until `done` holds; false when it still does not after `maxFrames`.
    bool stepUntil(const std::function<bool()>& done, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            runtime.step(kStep);
        }
        return done();
    }
};

inline void expectNear(const engine::Vec3& actual, const engine::Vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

/// Rotations equal up to sign.
inline void expectSameRotation(const engine::Quat& actual, const engine::Quat& expected,
                               float degrees = 0.05f) {
    EXPECT_LT(engine::angle(actual, expected), degrees);
}

}  // namespace thimble::testing
