// The game itself in the window, offscreen: the main menu and a running phase are drawn, with
// the Start button in its colour and the texts on screen.

#include <gtest/gtest.h>

#include <set>

#include "content/autoplay/GesturePlayer.h"
#include "content/scenes/LevelScene.h"
#include "content/scenes/SceneKit.h"
#include "engine/assets/assets.h"
#include "engine/backend/headless/EngineServices.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/ui.h"
#include "game/levelflow/CameraMovement.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/PhaseController.h"
#include "game/levelflow/Playbook.h"
#include "game/ui/OverButton.h"
#include "tests/game/interaction/InteractionFixture.h"
#include "tests/render/WindowFixture.h"

namespace thimble::rendertest {
namespace {

class GameScreensTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        clearStatics();
        rt->addService<engine::prefs::Store>(std::make_unique<engine::prefs::MemoryStore>());
        rt->addService(std::make_unique<engine::assets::AssetDatabase>(THIMBLE_CONTENT_DIR));
        engine::platform::installRecordingServices(*rt);
        engine::installFrameServices(*rt);
        content::registerScenes(rt->scenes());
        rt->scenes().loadSceneNow(content::kLevelScene);
    }
    void TearDown() override {
        if (rt) rt->scenes().unloadAll();
        clearStatics();
        WindowTest::TearDown();
    }
    static void clearStatics() { testing::clearGameStatics(); }

    engine::ui::Rect rectOf(const char* name) {
        engine::GameObject* o = rt->scenes().findObject(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? engine::ui::RectTransform::of(*o).screenRect() : engine::ui::Rect{};
    }
    /// Share of the pixels in `r` (shrunk by `inset`) whose colour is near `c`.
    float shareNear(const engine::ui::Rect& r, const engine::Color& c, float inset = 0.2f,
                    float tol = 0.06f) {
        int hits = 0, all = 0;
        for (float fy = inset; fy <= 1.0f - inset; fy += 0.05f)
            for (float fx = inset; fx <= 1.0f - inset; fx += 0.05f) {
                ++all;
                hits +=
                    near(pixel(static_cast<int>(r.x + r.width * fx), static_cast<int>(r.y + r.height * fy)),
                         c, tol);
            }
        return all ? static_cast<float>(hits) / static_cast<float>(all) : 0.0f;
    }
    /// How many distinct shades appear in `r`: a rect of plain colour has one or two, one with
    /// text on it many more.
    int shades(const engine::ui::Rect& r) {
        std::set<int> seen;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); y += 2)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); x += 2) {
                const engine::Color p = pixel(x, y);
                seen.insert(static_cast<int>(p.r * 15) * 256 + static_cast<int>(p.g * 15) * 16 +
                            static_cast<int>(p.b * 15));
            }
        return static_cast<int>(seen.size());
    }
};

TEST_F(GameScreensTest, MainMenuShowsTheStartButtonInItsColourWithTextOnIt) {
    window->runFrames(30);
    refresh();
    keepShot("menu");
    // Not blank: the frame holds many colours.
    EXPECT_GT(shades({0, 0, static_cast<float>(window->drawableWidth()),
                      static_cast<float>(window->drawableHeight())}),
              40);
    const engine::ui::Rect start = rectOf("ButtonStart");
    // The button's own coral around its caption, and the caption's white in its middle.
    EXPECT_GT(shareNear(start, content::palette::coral, 0.08f), 0.5f);
    EXPECT_GT(shareNear(start, content::palette::white, 0.3f, 0.08f), 0.05f);
    EXPECT_GT(shades(rectOf("Title")), 4);
}

TEST_F(GameScreensTest, ARunningPhaseShowsItsBarAndPrompt) {
    const Playbook* playbook = engine::assets::database().load<Playbook>("Autoplay/Playbook");
    ASSERT_NE(playbook, nullptr);
    rt->scenes()
        .activeScene()
        .createObject("Autoplay")
        ->addComponent<GesturePlayer>(playbook, [](const std::string&) {});
    GameManager* gm = GameManager::instance();
    ASSERT_NE(gm, nullptr);
    for (int i = 0; i < 60 * 30 && !(gm->currentPhase == Phases::Sewing_1 && gm->currentPhaseController() &&
                                     gm->currentPhaseController()->amountComplete() > 0.3f);
         ++i)
        window->runFrames(1);
    ASSERT_EQ(gm->currentPhase, Phases::Sewing_1);
    refresh();
    keepShot("sewing");
    const engine::ui::Rect bar = rectOf("FillBar");
    // The left part of the bar is filled in green, the right part is still the white track.
    EXPECT_GT(shareNear({bar.x, bar.y, bar.width * 0.25f, bar.height}, content::palette::green, 0.2f, 0.1f),
              0.5f);
    EXPECT_GT(shareNear({bar.x + bar.width * 0.75f, bar.y, bar.width * 0.25f, bar.height},
                        content::palette::white, 0.2f, 0.12f),
              0.5f);
    EXPECT_GT(shades(rectOf("PromptText")), 4);
}

}  // namespace
}  // namespace thimble::rendertest
