#pragma once
// A fresh runtime with an in-memory store and in-memory content for the economy tests, and the
// small shop the catalogue tests share: three tabs (three, one and no categories), four
// categories (one per unlock mode, plus one coming soon), eight items and three level-gated
// elements whose files are not in level order.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/core.h"
#include "engine/prefs/prefs.h"
#include "game/economy/CategoryInfo.h"
#include "game/economy/ItemInfo.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/SetupInfo.h"
#include "game/economy/TabInfo.h"
#include "game/economy/UnlockableElementInfo.h"
#include "game/util/GameStatics.h"

namespace thimble::testing {

// Keys are paths with the .json extension, while references between files leave it out. Number
// prefixes fix the order of tabs, categories and items, and folder names, UnlokableElements
// included, are used exactly as spelt. Tests depend on the counts, on the flags and on what is
// left out: 02_IronsSoon has no unlockBy, and 01_IronsVideo gives it as a number. Any change here
// can alter expected values in several tests.
inline engine::assets::MemoryFiles shopContent() {
    return {
        {"Tabs/00_Irons.json",
         R"({"id": "irons", "tabName": "Irons",
             "categories": ["Categories/00_IronsRandom", "Categories/01_IronsVideo", "Categories/02_IronsSoon"]})"},
        {"Tabs/01_Patterns.json",
         R"({"id": "patterns", "tabName": "Patterns", "categories": ["Categories/03_PatternsChest"]})"},
        {"Tabs/02_Decorations.json", R"({"id": "decorations", "tabName": "Decorations", "categories": []})"},

        {"Categories/00_IronsRandom.json",
         R"({"id": "irons_random", "categoryName": "Classic", "unlockBy": "unlockRandomVideoReward",
             "priceRandomUnlock": 100, "rewardAmount": 25,
             "items": ["Items/00_iron_basic", "Items/01_iron_silver", "Items/02_iron_gold"]})"},
        {"Categories/01_IronsVideo.json",
         R"({"id": "irons_video", "unlockBy": 2, "items": ["Items/03_iron_video", "Items/04_iron_free"]})"},
        {"Categories/02_IronsSoon.json",
         R"({"id": "irons_soon", "comingSoon": true, "items": ["Items/05_iron_soon"]})"},
        {"Categories/03_PatternsChest.json",
         R"({"id": "patterns_chest", "unlockBy": "unlockChest",
             "items": ["Items/06_pattern_dots", "Items/07_pattern_stripes"]})"},

        {"Items/00_iron_basic.json",
         R"({"id": "iron_basic", "tab": "Tabs/00_Irons", "selectedAtStart": true})"},
        {"Items/01_iron_silver.json",
         R"({"id": "iron_silver", "tab": "Tabs/00_Irons", "unlockedAtStart": true})"},
        {"Items/02_iron_gold.json", R"({"id": "iron_gold", "tab": "Tabs/00_Irons"})"},
        {"Items/03_iron_video.json", R"({"id": "iron_video", "tab": "Tabs/00_Irons", "priceInVideos": 3})"},
        {"Items/04_iron_free.json", R"({"id": "iron_free", "tab": "Tabs/00_Irons", "priceInVideos": 0})"},
        {"Items/05_iron_soon.json", R"({"id": "iron_soon", "tab": "Tabs/00_Irons"})"},
        {"Items/06_pattern_dots.json",
         R"({"id": "pattern_dots", "tab": "Tabs/01_Patterns", "selectedAtStart": true})"},
        {"Items/07_pattern_stripes.json", R"({"id": "pattern_stripes", "tab": "Tabs/01_Patterns"})"},

        {"UnlokableElements/a_Jacket.json",
         R"({"id": "jacket", "elementName": "Jacket", "unlockAtLevel": 5})"},
        {"UnlokableElements/b_Shirt.json", R"({"id": "shirt", "elementName": "Shirt", "unlockAtLevel": 2})"},
        {"UnlokableElements/c_Dress.json", R"({"id": "dress", "elementName": "Dress", "unlockAtLevel": 3})"},
    };
}

inline void clearEconomyEvents() {
    GameStatics::ClearEvents();
}

class EconomyFixture : public ::testing::Test {
protected:
    EconomyFixture() {
        // Static events outlive a test; start and end each one with none.
        clearEconomyEvents();
        runtime.addService<engine::prefs::Store>(std::make_unique<engine::prefs::MemoryStore>());
        // Starts with a database that holds no files, so a test that installs no content reads
        // empty lists instead of finding no database.
        useContent({});
    }
    ~EconomyFixture() override { clearEconomyEvents(); }

    /// Replaces the asset database (the caches see a new database and reload from it).
    engine::assets::AssetDatabase& useContent(engine::assets::MemoryFiles files) {
        // The new database takes the place of the old one, and items loaded from the old one stop
        // listening. Don't keep asset pointers from before this call.
        return runtime.addService<engine::assets::AssetDatabase>(
            engine::assets::AssetDatabase::inMemory(std::move(files)));
    }
    void useShop() { useContent(shopContent()); }

    engine::prefs::Store& store() { return engine::prefs::store(); }
    // Takes the file name without folder or extension, such as "02_iron_gold", not the item id
    // "iron_gold".
    static ItemInfo* item(const std::string& file) {
        return engine::assets::database().load<ItemInfo>("Items/" + file);
    }
    static void setLevel(int level) { engine::prefs::store().setInt("currentLevel", level); }

    // As a member it exists before the constructor body adds services to it, and it is destroyed
    // only after the destructor body has cleared the events.
    engine::Runtime runtime{7};
};

}  // namespace thimble::testing
