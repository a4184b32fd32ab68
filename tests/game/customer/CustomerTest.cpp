// The level's garment and customers: the clothes display chooses among the unlocked garments before
// the game manager builds its phases, the customers get bodies no two alike, and they ask, idle and
// laugh through their animators' parameters.

#include <set>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/levelflow/AskingCharacter.h"
#include "game/levelflow/CharacterManager.h"
#include "game/levelflow/ClothDisplay.h"
#include "game/levelflow/LaughingCharacter.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace thimble::testing {
namespace {

// Three garments in memory, tested at level 3: the apron and the blouse share an unlock at level
// 1, and the cape waits for level 5. Each test picks the garment or leaves it to the display, then
// looks at what the manager made of it.
class ClothDisplayTest : public InteractionFixture {
protected:
    ClothDisplayTest() {
        engine::assets::MemoryFiles files = phaseFiles();
        files["UnlokableElements/a.json"] = R"({"id": "a", "unlockAtLevel": 1})";
        files["UnlokableElements/c.json"] = R"({"id": "c", "unlockAtLevel": 5})";
        // The garments share their first and last phases and differ in the middle one, so the
        // manager's phase list shows which garment it was built from. Only this one states its
        // colours, which the shader test reads back.
        files["Clothes/00_Apron.json"] =
            R"({"possiblePhases": ["Intro", "Sewing_1", "End"], "unlockInfo": "UnlokableElements/a",
                "MainColor": [0.1, 0.2, 0.3, 1], "ThreadColor": [0.9, 0.8, 0.7, 1], "WetColor": [0, 0, 1, 1]})";
        files["Clothes/01_Blouse.json"] =
            R"({"possiblePhases": ["Intro", "Cleaning", "End"], "unlockInfo": "UnlokableElements/a"})";
        files["Clothes/02_Cape.json"] =
            R"({"possiblePhases": ["Intro", "Ironing", "End"], "unlockInfo": "UnlokableElements/c"})";
        useContent(std::move(files));
        LevelManager::setCurrentLevel(3);
    }
    /// Loads a level whose clothes display is built after the game manager, as in any scene.
    ClothDisplay* load(ClothingArticle* forced = nullptr) {
        ClothDisplay* display = nullptr;
        loadLevel([&](engine::Scene& s) {
            // A forced garment is on the manager before the display is added, so the display meets
            // a choice already made and has to leave it alone.
            if (forced) manager->currentClothingArticle = forced;
            display = s.createObject("ClothDisplay")->addComponent<ClothDisplay>();
        });
        return display;
    }
    std::string listed() const {
        std::string out;
        // Phases are joined by single spaces in the manager's own order, so a comparison checks
        // both which phases there are and their sequence.
        for (const auto& pc : manager->phases) out += (out.empty() ? "" : " ") + pc->phase;
        return out;
    }
};

TEST_F(ClothDisplayTest, ChoosesOnlyUnlockedGarmentsBeforeTheManagerBuildsItsPhases) {
    std::set<std::string> chosen;
    // Seeding before each load makes the thirty draws the same on every run, while the changing
    // seed lets both unlocked garments turn up.
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        runtime.random().seed(seed);
        ClothDisplay* display = load();
        ASSERT_NE(manager->currentClothingArticle, nullptr);
        const std::string name = manager->currentClothingArticle->name();
        chosen.insert(name);
        EXPECT_EQ(display->cloth, manager->currentClothingArticle);
        // This checks the timing as well as the choice: phases built before the garment was picked
        // could not match its list.
        EXPECT_EQ(listed(), name == "00_Apron" ? "Intro Sewing_1 End" : "Intro Cleaning End") << name;
    }
    EXPECT_EQ(chosen, (std::set<std::string>{"00_Apron", "01_Blouse"})) << "the cape unlocks at level 5";
}

TEST_F(ClothDisplayTest, AGarmentChosenFromOutsideIsKeptLockedOrNot) {
    auto* cape = engine::assets::database().load<ClothingArticle>("Clothes/02_Cape");
    // The cape is locked at level 3, so a random pick could not return it; getting it for each
    // seed shows that no draw replaced it.
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        runtime.random().seed(seed);
        EXPECT_EQ(load(cape)->cloth, cape);
        EXPECT_EQ(listed(), "Intro Ironing End");
    }
}

TEST_F(ClothDisplayTest, PublishesTheGarmentsColoursForTheShaders) {
    auto* apron = engine::assets::database().load<ClothingArticle>("Clothes/00_Apron");
    load(apron);
    const engine::ShaderGlobals& g = engine::shaderGlobals();
    EXPECT_EQ(g.getColor("_MainColor", {}), (engine::Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_EQ(g.getColor("_StitchesColor", {}), (engine::Color{0.9f, 0.8f, 0.7f, 1}));
    EXPECT_EQ(g.getColor("_WetColor", {}), (engine::Color{0, 0, 1, 1}));
    // The apron's file gives no dust, stains or dark colour, so these are only checked for being
    // published, not for a value.
    EXPECT_TRUE(g.values().findColor("_DustColor") && g.values().findColor("_StainsColor") &&
                g.values().findColor("_DarkColor"));
}

TEST_F(ClothDisplayTest, WithNothingUnlockedTheLevelSaysWhyItCannotStart) {
    // Level 0 is below the lowest unlock level, 1, which leaves nothing to choose from.
    LevelManager::setCurrentLevel(0);
    ClothDisplay* display = load();
    EXPECT_EQ(display->SelectRandomUnlockedArticle(), nullptr);
    EXPECT_EQ(manager->currentClothingArticle, nullptr);
    // The error has to name the level, so that whoever reads it can tell an unlock problem from a
    // missing garment.
    EXPECT_NE(manager->startError().find("unlocked at level 0"), std::string::npos) << manager->startError();
}

TEST(CharacterManager, GivesEveryCustomerADifferentBodyAndEveryBodyComesUp) {
    engine::Runtime rt;
    auto* crowd = engine::scenes().activeScene().createObject("Customers")->addComponent<CharacterManager>();
    // Five bodies for three customers: there must be at least as many bodies as customers for all
    // of them to differ.
    for (int i = 0; i < 5; ++i)
        crowd->meshes.push_back(std::make_shared<engine::Mesh>("Body" + std::to_string(i)));
    for (int i = 0; i < 3; ++i)
        crowd->skinnedMeshes.emplace_back(engine::scenes()
                                              .activeScene()
                                              .createObject("Customer" + std::to_string(i))
                                              ->addComponent<engine::SkinnedMeshRenderer>());
    std::set<std::string> first, any;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        rt.random().seed(seed);
        // The same crowd is dealt new bodies for each seed, so a later deal must replace the
        // earlier one completely.
        crowd->RandomizeMeshes();
        std::set<std::string> now;
        for (const auto& r : crowd->skinnedMeshes) now.insert(r->sharedMesh()->name);
        // A set drops duplicates, so three names from three renderers means three different
        // bodies.
        EXPECT_EQ(now.size(), 3u) << "no two customers share a body";
        first.insert(crowd->skinnedMeshes[0]->sharedMesh()->name);
        any.insert(now.begin(), now.end());
    }
    // Looking at the first customer alone catches a shuffle that favours some positions, which the
    // union of all three customers could hide.
    EXPECT_EQ(first.size(), 5u) << "any body can come first";
    EXPECT_EQ(any.size(), 5u);
}

// One customer carries both the asking and the laughing component, and they share one animator.
// Each is given its phase by name, so the test can walk the level through its phases and watch the
// animator's parameters change.
class CustomerAnimationTest : public InteractionFixture {
protected:
    CustomerAnimationTest() {
        useLevelContent();
        startLevel([this](engine::Scene& s) {
            engine::GameObject* o = s.createObject("Customer");
            anim = o->addComponent<engine::Animator>();
            auto* asking = o->addComponent<AskingCharacter>();
            asking->anim = anim;
            asking->phase = "Order";
            auto* laughing = o->addComponent<LaughingCharacter>();
            laughing->anim = anim;
            laughing->phase = "End";
        });
    }
    engine::Animator* anim = nullptr;
};

TEST_F(CustomerAnimationTest, AsksDuringTheOrderIdlesWithVariationAndLaughsAtTheEnd) {
    EXPECT_GE(anim->speed(), 0.8f);
    EXPECT_LE(anim->speed(), 1.2f);
    // The range above would also accept exactly 1, so that value is ruled out separately.
    EXPECT_NE(anim->speed(), 1.0f) << "a speed of its own";
    std::set<int> drawn;
    // The parameter is sampled after every frame. Comparing whole sets at the end means that 0, 1
    // and 2 must all appear and nothing else may.
    for (int i = 0; i < 60; ++i) {
        frames(1);
        drawn.insert(anim->getInteger("Random"));
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));

    EXPECT_FALSE(anim->getBool("Order"));
    advanceTo(Phases::Order);
    EXPECT_TRUE(anim->getBool("Order"));
    // Leaving the order's phase has to clear the flag that entering it set.
    advanceTo(Phases::Sewing_1);
    EXPECT_FALSE(anim->getBool("Order"));
    EXPECT_FALSE(anim->getBool("Laugh"));
    advanceTo(Phases::End);
    EXPECT_TRUE(anim->getBool("Laugh"));
    manager->CompleteCurrentPhase();
    EXPECT_TRUE(anim->getBool("Laugh")) << "nothing sets it back";
}

}  // namespace
}  // namespace thimble::testing
