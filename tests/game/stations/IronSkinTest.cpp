// Iron skins: the "Irons" catalogue, and the skin the iron wears, the first in catalogue order whose
// shop item is selected, put into the mesh's third material slot each time the setter is enabled.

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/core/core.h"
#include "engine/prefs/prefs.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/MeshRenderer.h"
#include "game/economy/ItemInfo.h"
#include "game/economy/ResourcesManager.h"
#include "game/stations/ironing/IronInfo.h"
#include "game/stations/ironing/IronSkinSetter.h"

namespace thimble::testing {
namespace {

// Builds a small in-memory set of a tab, items, materials and irons, then checks which material
// ends up on a mesh. A test first marks items with select(), then calls iron(), which loads a
// scene whose setter picks the skin as it is enabled, so a selection made later has no effect
// until the setter is enabled again. Results are compared by pointer, against the iron's own
// materials or the one materialOf() loads.
class IronSkinTest : public ::testing::Test {
protected:
    IronSkinTest() {
        rt.addService<engine::prefs::Store>(std::make_unique<engine::prefs::MemoryStore>());
        engine::assets::MemoryFiles files{{"Tabs/00_IronSkins.json", R"({"id": "irons"})"}};
        for (const char* name : {"A", "B", "C"}) {
            const std::string n = name;
            files["Items/0" + n + ".json"] = R"({"id": "iron_)" + n + R"(", "tab": "Tabs/00_IronSkins"})";
            // All three materials have the same shader and colour, so only their identity tells
            // the skins apart.
            files["Materials/" + n + ".json"] = R"({"shader": "lit", "color": [1, 0, 0, 1]})";
            // Listed C, A, B: the folder's order is the file names'.
            const std::string file = n == "C" ? "0" : n == "A" ? "1" : "2";
            // For A this gives "Irons/1_A.json", with the name "Iron A", the item "Items/0A" and
            // the material "Materials/A".
            files["Irons/" + file + "_" + n + ".json"] = R"({"id": ")" + n + R"(", "ironName": "Iron )" + n +
                                                         R"(", "itemInfo": "Items/0)" + n +
                                                         R"(", "material": "Materials/)" + n + R"("})";
        }
        rt.addService<engine::assets::AssetDatabase>(
            engine::assets::AssetDatabase::inMemory(std::move(files)));
    }
    ~IronSkinTest() override {
        rt.scenes().unloadAll();
        // The catalogue is static and would outlive this runtime, so it is emptied while the
        // runtime still exists.
        IronInfo::setIrons({});
    }
    /// An iron mesh with `slots` materials of its own, and the setter on it (enabled at once).
    IronSkinSetter* iron(size_t slots) {
        IronSkinSetter* setter = nullptr;
        rt.scenes().loadSceneNow("Iron", [&](engine::Scene& s) {
            engine::GameObject* o = s.createObject("IronModel");
            renderer = o->addComponent<engine::MeshRenderer>();
            own.clear();
            for (size_t i = 0; i < slots; ++i) own.push_back(std::make_shared<engine::Material>("lit"));
            // The materials go on before the setter is added; set afterwards, they would overwrite
            // the skin it had just put in.
            renderer->setSharedMaterials(own);
            setter = o->addComponent<IronSkinSetter>();
        });
        return setter;
    }
    // Clears every item first, so exactly the given ids end up selected. "A" matches the item
    // "iron_A"; an id without an item is passed over silently.
    static void select(std::initializer_list<const char*> ids) {
        for (ItemInfo* item : ResourcesManager::items()) item->setSelected(false);
        for (const char* id : ids)
            for (ItemInfo* item : ResourcesManager::items())
                if (item->id == std::string("iron_") + id) item->setSelected(true);
    }
    std::shared_ptr<engine::Material> materialOf(const char* name) {
        return engine::assets::database()
            .load<engine::MaterialAsset>(std::string("Materials/") + name)
            ->material();
    }

    engine::Runtime rt{3};
    // Belongs to the scene that iron() loaded last; each call replaces it together with the
    // materials in `own`.
    engine::MeshRenderer* renderer = nullptr;
    std::vector<std::shared_ptr<engine::Material>> own;
};

TEST_F(IronSkinTest, TheCatalogueIsTheFolderInItsOrderWithItsItemsAndMaterials) {
    const std::vector<IronInfo*>& irons = IronInfo::irons();
    // An assertion that stops the test, since the lines below index the list.
    ASSERT_EQ(irons.size(), 3u);
    EXPECT_EQ(irons[0]->id, "C");
    EXPECT_EQ(irons[1]->ironName, "Iron A");
    EXPECT_EQ(irons[1]->itemInfo->id, "iron_A");
    EXPECT_EQ(irons[2]->material, materialOf("B"));
    EXPECT_EQ(&IronInfo::irons(), &irons) << "read once";
}

TEST_F(IronSkinTest, TheFirstSelectedSkinInCatalogueOrderIsWornAndNoneLeavesTheMaterials) {
    const struct {
        std::initializer_list<const char*> selected;
        // With B and A selected, A is worn because it stands at index 1 and B at 2, though B is
        // named first here.
        const char* worn;  // nullptr: the iron's own
    } cases[] = {{{}, nullptr}, {{"B"}, "B"}, {{"B", "A"}, "A"}, {{"A", "C", "B"}, "C"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.worn ? c.worn : "none");
        select(c.selected);
        iron(3);
        EXPECT_EQ(renderer->sharedMaterials()[0], own[0]);
        EXPECT_EQ(renderer->sharedMaterials()[1], own[1]);
        EXPECT_EQ(renderer->sharedMaterials()[2], c.worn ? materialOf(c.worn) : own[2]);
    }
}

TEST_F(IronSkinTest, ASkinShowsWhenTheSetterIsEnabledAndAMeshWithoutAThirdSlotKeepsItsOwn) {
    select({"A"});
    IronSkinSetter* setter = iron(3);
    select({"B"});
    EXPECT_EQ(renderer->sharedMaterials()[2], materialOf("A")) << "not until it is enabled again";
    setter->setEnabled(false);
    setter->setEnabled(true);
    EXPECT_EQ(renderer->sharedMaterials()[2], materialOf("B"));

    // B is still selected, so only the missing slot keeps the skin off.
    iron(2);
    EXPECT_EQ(renderer->sharedMaterials(), own);
    EXPECT_TRUE(rt.log().contains(
        "stations: the iron \"IronModel\" has 2 material slots; the skin \"B\" needs a third"));
}

}  // namespace
}  // namespace thimble::testing
