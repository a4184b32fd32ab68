// When the per-phase pictures are taken: the begin picture once the camera has arrived and the
// prompt has grown in, the end picture from the last frame before the phase ended.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/autoplay/PhaseShots.h"
#include "engine/core/core.h"
#include "engine/ui/Text.h"
#include "game/levelflow/CameraMovement.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/TextDisplay.h"

namespace thimble {
namespace {

class PhaseShotsTest : public ::testing::Test {
protected:
    PhaseShotsTest() {
        GameManager::OnInitPhase.clear();
        GameManager::OnEndPhase.clear();
        CameraMovement::OnCameraMovementEnded.clear();
        rt.scenes().loadSceneNow("shots", [&](engine::Scene& s) {
            text = s.createObject("Prompt")->addComponent<engine::ui::Text>();
            text->text = "Sew the tear";
            s.createObject("TextDisplay")->addComponent<TextDisplay>()->canvasText = text;
        });
        shots.emplace("out");  // after the events were cleared
    }
    ~PhaseShotsTest() override {
        rt.scenes().unloadAll();
        CameraMovement::OnCameraMovementEnded.clear();
    }
    // One frame with the prompt at `scale`: what is due after it, as "path(prev)" or "path".
    std::string frame(float scale) {
        text->transform().setLocalScale(engine::Vec3(scale));
        std::string out;
        for (const auto& p : shots->takeDue())
            out += (out.empty() ? "" : " ") + p.path + (p.previousFrame ? "(prev)" : "");
        return out;
    }

    engine::Runtime rt;
    engine::ui::Text* text = nullptr;
    std::optional<PhaseShots> shots;
};

TEST_F(PhaseShotsTest, BeginWaitsForTheArrivalAndThePromptsPeakEndIsTheFrameBefore) {
    GameManager::OnInitPhase.raise(Phases::Intro);
    EXPECT_EQ(frame(0.0f), "") << "the camera is still gliding";
    CameraMovement::OnCameraMovementEnded.raise();
    text->text = "A new customer is here!";  // the prompt's own handler shows the phase's text
    EXPECT_EQ(frame(0.4f), "");
    EXPECT_EQ(frame(1.0f), "");
    EXPECT_EQ(frame(0.9f), "out/00_Intro_begin.png") << "grown in: the scale stops rising";
    EXPECT_EQ(frame(0.0f), "") << "one begin picture a phase";
    GameManager::OnEndPhase.raise(Phases::Intro);
    GameManager::OnInitPhase.raise(Phases::Order);
    EXPECT_EQ(frame(0.0f), "out/00_Intro_end.png(prev)");
}

TEST_F(PhaseShotsTest, APhaseEndedBeforeItsBeginPictureGetsBothAtItsEnd) {
    GameManager::OnInitPhase.raise(Phases::Intro);
    GameManager::OnEndPhase.raise(Phases::Intro);
    GameManager::OnInitPhase.raise(Phases::Order);
    EXPECT_EQ(frame(0.0f), "out/00_Intro_begin.png(prev) out/00_Intro_end.png(prev)");
    // A prompt held off (under the main menu) is not shown, however long the camera has been there.
    text->gameObject().setActive(false);
    CameraMovement::OnCameraMovementEnded.raise();
    EXPECT_EQ(frame(1.0f), "");
    EXPECT_EQ(frame(1.0f), "");
    // A phase with no prompt text is pictured on arrival.
    GameManager::OnEndPhase.raise(Phases::Order);
    frame(0.0f);
    text->gameObject().setActive(true);
    text->text.clear();
    GameManager::OnInitPhase.raise(Phases::Sewing_1);
    CameraMovement::OnCameraMovementEnded.raise();
    text->text.clear();
    EXPECT_EQ(frame(0.0f), "out/02_Sewing_1_begin.png");
    EXPECT_EQ(shots->planned(), 5);

    // The level's end: the end screen is pictured once its reward has settled, then never again.
    GameManager::OnEndPhase.raise(Phases::Sewing_1);
    GameManager::OnEndGame.raise();
    frame(0.0f);
    EXPECT_FALSE(shots->finished());
    rt.step(PhaseShots::kEndScreenDelay + 0.1f);
    EXPECT_EQ(frame(0.0f), "out/03_EndScreen.png");
    EXPECT_TRUE(shots->finished());
    rt.step(5.0f);
    EXPECT_EQ(frame(0.0f), "");
}

}  // namespace
}  // namespace thimble
