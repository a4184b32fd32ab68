// A whole level of the shipped game played in process by the autoplay through the styling phases:
// three layers printed by picking a pattern and the ordered colour and letting go in the "Perfect!"
// window, then the ordered decoration and another put on the garment by drags, one resized with
// the slider and a third thrown in the trash; the order's decoration is credited.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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
#include "game/economy/DecorationInfo.h"
#include "game/economy/ItemInfo.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/TabInfo.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/OrderManager.h"
#include "game/levelflow/Playbook.h"
#include "game/stations/patterns/PatternInfo.h"
#include "game/stations/patterns/PatternSprite.h"
#include "game/stations/patterns/ProjectOnMesh.h"
#include "game/ui/PanelsManager.h"
#include "tests/content/ContentFixture.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace thimble::testing {
namespace {

// Counts the lines that hold `part`, not its occurrences: each comparison gives a bool that adds 0
// or 1, so a line holding the text twice still counts once.
size_t count(const std::vector<std::string>& lines, const std::string& part) {
    size_t n = 0;
    for (const std::string& l : lines) n += l.find(part) != std::string::npos;
    return n;
}

// Each test loads a level, lets the autoplay run it to the end phase and then judges two things:
// the state left in the scene, and the text gathered in `lines`. googletest builds a new fixture
// for each test, so nothing gathered by one reaches the other.
class AutoplayStylingTest : public ContentFixture {
protected:
    AutoplayStylingTest() : ContentFixture(11) {}

    LevelTrace* trace = nullptr;
    // Shared by the trace and the gesture player, whose callbacks both append here. A count over
    // it therefore covers the lines of both, in the order they were reported.
    std::vector<std::string> lines;
};

TEST_F(AutoplayStylingTest, PrintsEveryLayerCleanlyAndPlacesResizesAndThrowsAwayDecorations) {
    loadLevel("Clothes/02_Dress");
    // A fatal assertion inside a called function returns only from that function, so the test has
    // to ask for it here or it would go on without a level.
    ASSERT_FALSE(HasFatalFailure());
    const Playbook* playbook = engine::assets::database().load<Playbook>("Autoplay/Playbook");
    engine::GameObject* autoplay = rt.scenes().activeScene().createObject("Autoplay");
    trace = autoplay->addComponent<LevelTrace>([this](const std::string& l) { lines.push_back(l); });
    autoplay->addComponent<GesturePlayer>(playbook, [this](const std::string& l) { lines.push_back(l); });

    GameManager* gm = GameManager::instance();
    // Steps a sixtieth of a second at a time, for at most 60 * 600 = 36000 frames, which is ten
    // minutes of game time. The loop also ends when that limit is reached, so the assertion after
    // it tells a finished level from one that got stuck.
    for (int frame = 0; frame < 60 * 600 && gm->currentPhase != Phases::End; ++frame) rt.step(1.0f / 60.0f);
    ASSERT_EQ(gm->currentPhase, Phases::End);

    // Every layer printed, cleanly, in the ordered colour.
    const OrderManager* order = PanelsManager::instance()->orderManager.get();
    ASSERT_NE(order, nullptr);
    std::vector<PatternSprite*> layers = rt.scenes().findObjectsOfType<PatternSprite>();
    ASSERT_EQ(layers.size(), 3u);
    for (const PatternSprite* layer : layers) {
        SCOPED_TRACE(layer->name());
        EXPECT_TRUE(layer->gameObject().activeInHierarchy()) << "the print stays on the garment";
        EXPECT_EQ(layer->clip, 1.0f);
        EXPECT_FALSE(layer->texture.empty());
        ASSERT_NE(layer->color, nullptr);
        EXPECT_EQ(layer->color->colorPrincipal, order->colorOrdered);
    }
    // The quotation marks are part of the text searched for, so a line with the bare word does not
    // count. Three lines are wanted, as many as there are layers.
    EXPECT_EQ(count(lines, "\"Perfect!\""), 3u);

    // Two decorations on the garment, facing out of its upper face; the third went in the trash.
    std::vector<ProjectOnMesh*> placed;
    for (ProjectOnMesh* d : rt.scenes().findObjectsOfType<ProjectOnMesh>()) placed.push_back(d);
    ASSERT_EQ(placed.size(), 2u);
    for (const ProjectOnMesh* d : placed) {
        EXPECT_TRUE(d->placed());
        // For a forward vector of unit length, y is the cosine of its angle to straight up, so
        // 0.99 allows a tilt of about 8 degrees.
        EXPECT_GT(d->transform().forward().y, 0.99f) << "facing up, out of the cloth";
    }
    EXPECT_TRUE(order->decorationCorrect) << "the ordered decoration was credited";
    // Exact counts, not mere presence: a second credit, a second throw or a second slide would
    // fail here as surely as a missing one.
    EXPECT_EQ(count(lines, "decoration matched"), 1u);
    EXPECT_EQ(count(lines, "onto Trash"), 1u);
    EXPECT_EQ(count(lines, "slid DecorationSize"), 1u);
}

TEST_F(AutoplayStylingTest, TheShopsLaterPatternsPrintAndItsLaterStickersStick) {
    // Only later items owned: whatever the autoplay picks from the lists is one of them.
    const std::vector<std::string> patterns = {"pattern_zigzag", "pattern_plaid", "pattern_drops"};
    const std::vector<std::string> stickers = {"deco_moon", "deco_rainbow", "deco_spool"};
    // Plain membership in a list of strings. It serves for item ids first, and further down for
    // image names and object names.
    auto owned = [](const std::vector<std::string>& ids, const std::string& id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    // Sets the lock both ways: in these two tabs the listed items are unlocked and all others
    // locked, so "pattern_zigzag" gets true and an id outside the list gets false. Items of other
    // tabs keep their state. This comes before the level is loaded, so that whatever reads
    // ownership during loading already sees it.
    for (ItemInfo* item : ResourcesManager::items()) {
        if (item->tab->id == "patterns") item->setUnlocked(owned(patterns, item->id));
        if (item->tab->id == "decorations") item->setUnlocked(owned(stickers, item->id));
    }
    loadLevel("Clothes/02_Dress");
    ASSERT_FALSE(HasFatalFailure());
    const Playbook* playbook = engine::assets::database().load<Playbook>("Autoplay/Playbook");
    engine::GameObject* autoplay = rt.scenes().activeScene().createObject("Autoplay");
    trace = autoplay->addComponent<LevelTrace>([this](const std::string& l) { lines.push_back(l); });
    autoplay->addComponent<GesturePlayer>(playbook, [this](const std::string& l) { lines.push_back(l); });
    GameManager* gm = GameManager::instance();
    for (int frame = 0; frame < 60 * 600 && gm->currentPhase != Phases::End; ++frame) rt.step(1.0f / 60.0f);
    ASSERT_EQ(gm->currentPhase, Phases::End);

    // A printed layer carries its image, not the id of its shop item, so the allowed ids are first
    // turned into image names. Patterns without a shop item have no id to compare and are passed
    // over.
    std::vector<std::string> images;
    for (const PatternInfo* p : PatternInfo::patterns())
        if (p->itemInfo && owned(patterns, p->itemInfo->id)) images.push_back(p->image);
    const std::vector<PatternSprite*> layers = rt.scenes().findObjectsOfType<PatternSprite>();
    ASSERT_EQ(layers.size(), 3u);
    // Each layer must show one of the allowed images; they need not be three different ones.
    for (const PatternSprite* layer : layers) EXPECT_TRUE(owned(images, layer->texture)) << layer->texture;
    EXPECT_EQ(count(lines, "\"Perfect!\""), 3u);

    // A placed sticker is recognised by the name of its scene object, "Decoration_" followed by
    // `decoName`, so the allowed ids are turned into such names.
    std::vector<std::string> names;
    for (const DecorationInfo* d : DecorationInfo::decorations())
        if (d->itemInfo && owned(stickers, d->itemInfo->id)) names.push_back("Decoration_" + d->decoName);
    const std::vector<ProjectOnMesh*> placed = rt.scenes().findObjectsOfType<ProjectOnMesh>();
    ASSERT_EQ(placed.size(), 2u);
    for (const ProjectOnMesh* d : placed) {
        EXPECT_TRUE(d->placed());
        EXPECT_TRUE(owned(names, d->gameObject().name)) << d->gameObject().name;
    }
    // The order's decoration must be credited here too, with nothing but the later stickers
    // unlocked.
    EXPECT_TRUE(PanelsManager::instance()->orderManager->decorationCorrect);
}

}  // namespace
}  // namespace thimble::testing
