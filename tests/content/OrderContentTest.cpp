// The shipped content lets every level's wish be met and shown: every garment is washed (the dye
// station, and the order's reminders) and decorated; the trios are many and named; every decoration
// has an icon, an item and a template; the wardrobe has more looks than the shop has customers; every
// sewing pass has its seam.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/scenes/LevelScene.h"
#include "engine/assets/assets.h"
#include "engine/backend/headless/EngineServices.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "engine/render/render.h"
#include "game/economy/ColorTrio.h"
#include "game/economy/DecorationInfo.h"
#include "game/economy/ItemInfo.h"
#include "game/levelflow/CharacterManager.h"
#include "game/levelflow/ClothingArticle.h"
#include "game/levelflow/PhaseInfo.h"
#include "game/levelflow/PressInput.h"
#include "tests/content/ContentFixture.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace thimble::testing {
namespace {

// Checks the shipped garments, colour trios, decorations, wardrobe and seams against what the
// level relies on. The garment test reads the asset database alone, while the others call
// loadLevel() before they look at decorations or scene objects. Most sizes are minimums, so
// content can grow without touching the tests, but the two character managers, the six sewing
// passes and the two blend shapes are exact.
class OrderContentTest : public ContentFixture {
protected:
    OrderContentTest() : ContentFixture(3) {}
};

TEST_F(OrderContentTest, EveryGarmentLetsBothWishesBeMetAndRemindsOfThem) {
    const auto garments = engine::assets::database().loadAll<ClothingArticle>("Clothes");
    // With no garments the loop below would run zero times and the test would pass without
    // checking anything.
    ASSERT_FALSE(garments.empty());
    for (const ClothingArticle* g : garments) {
        SCOPED_TRACE(g->path());
        const auto& p = g->possiblePhases;
        // The names must match exactly. EXPECT lets the loop go on, so one run reports every
        // missing phase of every garment.
        for (const char* needed : {"Order", "Cleaning", "Decorate"})
            EXPECT_NE(std::find(p.begin(), p.end(), needed), p.end()) << needed;
    }
}

TEST_F(OrderContentTest, TriosAreManyAndNamedAndDecorationsHaveIconsItemsAndTemplates) {
    const auto& trios = ColorTrio::colorTrios();
    EXPECT_GE(trios.size(), 6u);
    std::set<std::string> names;
    for (const ColorTrio* t : trios) names.insert(t->colorName);
    // The set drops repeats: six trios with two sharing a name give 5 against 6.
    EXPECT_EQ(names.size(), trios.size()) << "each colour has a name of its own";

    loadLevel();
    const auto& decorations = DecorationInfo::decorations();
    EXPECT_GE(decorations.size(), 5u);
    bool oneUnlocked = false;
    for (const DecorationInfo* d : decorations) {
        SCOPED_TRACE(d->path());
        EXPECT_NE(d->iconTexture(), nullptr) << d->icon;
        // Fatal because the next line dereferences itemInfo; the decorations after this one are
        // then not checked.
        ASSERT_NE(d->itemInfo, nullptr);
        oneUnlocked = oneUnlocked || d->itemInfo->unlocked();
        EXPECT_TRUE(rt.scenes().hasPrefab(d->template_.name)) << d->template_.name;
    }
    EXPECT_TRUE(oneUnlocked) << "an order needs a decoration unlocked from the start";
}

TEST_F(OrderContentTest, TheWardrobeOutnumbersTheQueueAndEverySewingPassHasASeam) {
    loadLevel();
    const auto managers = rt.scenes().findObjectsOfType<CharacterManager>();
    ASSERT_EQ(managers.size(), 2u) << "bodies and heads";
    for (const CharacterManager* m : managers) {
        EXPECT_GE(m->meshes.size(), 4u);
        // Strictly more: four meshes for four skinned meshes would fail, five would pass.
        EXPECT_GT(m->meshes.size(), m->skinnedMeshes.size());
    }
    for (int k = 1; k <= 6; ++k) {
        const std::string pass = "Sewing_" + std::to_string(k);
        SCOPED_TRACE(pass);
        // Reset for each pass, so a missing seam cannot be hidden by the one found for the pass
        // before.
        engine::GameObject* seam = nullptr;
        for (const auto& o : rt.scenes().activeScene().objects())
            if (o->name == "Seam_" + pass) seam = o.get();
        ASSERT_NE(seam, nullptr);
        const auto* tear = seam->getComponentInChildren<engine::SkinnedMeshRenderer>(true);
        ASSERT_NE(tear, nullptr);
        EXPECT_EQ(tear->sharedMesh()->blendShapeCount(), 2);
        EXPECT_NE(seam->getComponentInChildren<PressInput>(true), nullptr)
            << "the press input sits on the seam";
    }
}

}  // namespace
}  // namespace thimble::testing
