// A whole level of the shipped game played in process by the autoplay: each sewing pass is sewn by
// holding its seam (stitches laid, the tear closed), the order's colour is read from the order and
// picked at the dye station, and the order's star and the colour's star are earned with the bars'.

#include <gtest/gtest.h>

#include "content/autoplay/GesturePlayer.h"
#include "content/autoplay/LevelTrace.h"
#include "content/scenes/GarmentByName.h"
#include "content/scenes/LevelScene.h"
#include "engine/assets/assets.h"
#include "engine/backend/headless/EngineServices.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "engine/render/render.h"
#include "game/economy/ColorTrio.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/OrderManager.h"
#include "game/levelflow/Playbook.h"
#include "game/stations/dyeing/DyeCanvas.h"
#include "game/ui/PanelsManager.h"
#include "tests/content/ContentFixture.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace thimble::testing {
namespace {

bool has(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

/// The first line holding `part`; the number of lines when none does.
size_t lineOf(const std::vector<std::string>& lines, const std::string& part) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(part) != std::string::npos) return i;
    return lines.size();
}

class AutoplaySewingTest : public ContentFixture {
protected:
    AutoplaySewingTest() : ContentFixture(7) {}
    /// Plays one level of `garment` to its end; false when it does not end in ten minutes.
    bool play(const std::string& garment) {
        loadLevel(garment);
        if (HasFatalFailure()) return false;
        const Playbook* playbook = engine::assets::database().load<Playbook>("Autoplay/Playbook");
        engine::GameObject* autoplay = rt.scenes().activeScene().createObject("Autoplay");
        trace = autoplay->addComponent<LevelTrace>([this](const std::string& l) { lines.push_back(l); });
        autoplay->addComponent<GesturePlayer>(playbook, [this](const std::string& l) { lines.push_back(l); });
        for (int frame = 0; frame < 60 * 600 && !trace->gameEnded(); ++frame) rt.step(1.0f / 60.0f);
        return trace->gameEnded();
    }
    size_t stitchesOf(const char* phase) {
        const engine::GameObject* o = rt.scenes().findObject(std::string("Stitches_") + phase);
        return o ? o->transform().childCount() : 0;
    }

    LevelTrace* trace = nullptr;
    std::vector<std::string> lines;
};

TEST_F(AutoplaySewingTest, EveryPassIsSewnOnItsSeamAndTheOrderedColourIsPickedAndCredited) {
    struct Case {
        const char* garment;
        std::vector<std::string> passes;
    } cases[] = {
        {"Clothes/00_Shirt", {"Sewing_1"}},
        {"Clothes/01_Jeans", {"Sewing_1", "Sewing_2"}},
        {"Clothes/02_Dress", {"Sewing_5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.garment);
        lines.clear();
        ASSERT_TRUE(play(c.garment));
        for (const std::string& pass : c.passes) {
            SCOPED_TRACE(pass);
            EXPECT_TRUE(has(lines, "autoplay: held PressInput_" + pass));
            EXPECT_GE(stitchesOf(pass.c_str()), 10u);
            const auto* tear =
                rt.scenes().findObject("Tear_" + pass)->getComponent<engine::SkinnedMeshRenderer>();
            EXPECT_GT(tear->blendShapeWeight(1), 90.0f) << "closed";
        }
        EXPECT_EQ(stitchesOf("Sewing_3"), 0u) << "a pass none of them has";
        EXPECT_EQ(rt.scenes().findObject("Seam_Sewing_3"), nullptr) << "and no tear for it";

        const OrderManager* order = PanelsManager::instance()->orderManager.get();
        ASSERT_NE(order->colorTrioOrdered, nullptr);
        const std::string colour = order->colorTrioOrdered->colorName;
        EXPECT_TRUE(has(lines, "order: colour " + colour + ", decoration ")) << colour;
        EXPECT_TRUE(has(lines, "autoplay: picked the ordered colour, " + colour));
        EXPECT_TRUE(order->colorCorrect);
        EXPECT_TRUE(has(lines, "star: order"));
        EXPECT_TRUE(has(lines, "star: full bar in " + c.passes.front()));
        // Credited once the garment has left the dye for good, whether or not the bars have
        // already brought three stars by then.
        const size_t matched = lineOf(lines, "colour matched");
        ASSERT_LT(matched, lines.size());
        EXPECT_GT(matched, lineOf(lines, "phase Cleaning ends"));
        EXPECT_GT(lineOf(lines, "phase Cleaning ends"), lineOf(lines, "autoplay: picked the ordered colour"));
        EXPECT_EQ(GameManager::instance()->currentStars, 3);

        // The garment was dipped all the way: the dye painted it in the ordered colour.
        const auto* dye = rt.scenes().findObjectOfType<DyeCanvas>(true);
        ASSERT_NE(dye, nullptr);
        const engine::RenderTexture* painted = dye->texture();
        const engine::Color middle = painted->getPixel(painted->width() / 2, painted->height() / 2);
        const engine::Color wanted = order->colorOrdered;
        EXPECT_NEAR(middle.r, wanted.r, 0.01f);
        EXPECT_NEAR(middle.g, wanted.g, 0.01f);
        EXPECT_NEAR(middle.b, wanted.b, 0.01f);
        EXPECT_EQ(middle.a, 1.0f);
    }
}

}  // namespace
}  // namespace thimble::testing
