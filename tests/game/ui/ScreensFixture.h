/*
 * Builds the end-of-level screen by hand on top of the interaction level, so tests can play a
 * level to its end and look at what the screen and the settlement did. A test installs content
 * with useScreensContent, starts the level with startWithScreens, and ends it with finishLevel.
 * The builder wires the components to each other and returns pointers to the parts worth checking,
 * which the fixture keeps in `end`. Chest state is shared by the whole process, so it is cleared
 * around each test.
 */
#pragma once
// The level fixture with the screens between levels: an end-of-level screen inside the HUD's end
// panel (labels, sub-level strip, stars with effects, the two unlock setters, its buttons), the
// level's settlement, a cash display, and content with the settings, three garments' elements and
// a few items.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/ui.h"
#include "game/economy/ChestsManager.h"
#include "game/levelflow/CoinsController.h"
#include "game/levelflow/LevelSettlement.h"
#include "game/ui/EndGamePanel.h"
#include "game/ui/LevelItem.h"
#include "game/ui/StarsSetter.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace thimble::testing {

// Plain pointers into the level scene, which holds the objects; they are null until buildEndScreen
// fills them and must not be used once that scene is gone.
struct EndScreen {
    EndGamePanel* panel = nullptr;
    StarsSetter* stars = nullptr;
    engine::GameObject* levelComplete = nullptr;
    engine::GameObject* levelCompleteCoins = nullptr;
    UnlockItemSetter* current = nullptr;
    UnlockItemSetter* next = nullptr;
    CoinsController* cash = nullptr;
};

// Child names extend the given name, so "Current" yields "CurrentName", "CurrentIcon",
// "CurrentUnlock" and "CurrentNext", and two setters under one parent stay distinct.
inline UnlockItemSetter* buildUnlockSetter(engine::Scene& s, const std::string& name,
                                           engine::GameObject* parent) {
    engine::GameObject* o = s.createObject(name, parent);
    auto* setter = o->addComponent<UnlockItemSetter>();
    setter->itemNameLabel = s.createObject(name + "Name", o)->addComponent<engine::ui::Text>();
    setter->icon = s.createObject(name + "Icon", o)->addComponent<engine::ui::Image>();
    setter->unlockLabel = s.createObject(name + "Unlock", o)->addComponent<engine::ui::Text>();
    setter->nextUnlockLabel = s.createObject(name + "Next", o)->addComponent<engine::ui::Text>();
    return setter;
}

/// The end screen as the HUD's end panel, the settlement and a cash display. Call while the level
/// scene is built.
inline EndScreen buildEndScreen(engine::Scene& s, InGamePanels* hud) {
    EndScreen e;
    // Placed at the root of the scene and not under the end panel, so it is active while that
    // panel is still closed.
    s.createObject("Settlement")->addComponent<LevelSettlement>();
    engine::GameObject* end = s.createObject("EndPanel", &hud->gameObject());
    // Closed from the start, so the panel opens only when the level ends.
    end->setActive(false);
    hud->endPanel = end;
    e.panel = end->addComponent<EndGamePanel>();
    e.panel->levelNameLabel = s.createObject("EndLevel", end)->addComponent<engine::ui::Text>();
    e.panel->rewardLabel = s.createObject("Reward", end)->addComponent<engine::ui::Text>();
    e.panel->rewardMultiplierLabel = s.createObject("Multiplier", end)->addComponent<engine::ui::Text>();
    e.levelComplete = s.createObject("LevelComplete", end);
    e.levelCompleteCoins = s.createObject("LevelCompleteCoins", end);
    e.panel->levelComplete = e.levelComplete;
    e.panel->levelCompleteCoins = e.levelCompleteCoins;
    auto* strip = s.createObject("Strip", end)->addComponent<LevelProgressSetter>();
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* slot = s.createObject("Slot" + std::to_string(i), &strip->gameObject());
        auto* item = slot->addComponent<LevelItem>();
        // The toggle sits on the slot itself, while the tick is a child that can be shown or
        // hidden without hiding the slot.
        item->toggle = slot->addComponent<engine::ui::Toggle>();
        item->tick = s.createObject("Tick", slot);
        strip->levelSlots.emplace_back(item);
    }
    e.panel->levelProgress = strip;
    e.current = buildUnlockSetter(s, "Current", end);
    e.next = buildUnlockSetter(s, "Next", end);
    e.panel->currentUnlockItem = e.current;
    e.panel->nextUnlockItem = e.next;
    e.panel->buttonVideoReward = s.createObject("Video", end)->addComponent<engine::ui::Button>();
    e.panel->buttonNoThanks = s.createObject("NoThanks", end)->addComponent<engine::ui::Button>();
    e.stars = s.createObject("Stars", end)->addComponent<StarsSetter>();
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* star = s.createObject("Star" + std::to_string(i), &e.stars->gameObject());
        e.stars->stars.emplace_back(star->addComponent<engine::ui::Toggle>());
        auto* vfx = star->addComponent<engine::ParticleSystem>();
        // Turned off so that an effect does not start merely because its star becomes active with
        // the panel.
        vfx->main().playOnAwake = false;
        // Both lists grow together, so index i names the same star in each.
        e.stars->endStarsVFX.emplace_back(vfx);
    }
    e.cash = s.createObject("Cash")->addComponent<CoinsController>();
    return e;
}

/// The settings asset with the two end-screen switches.
inline std::string setupJson(bool rewardByStars, bool levelCoins) {
    // Flags are written as JSON words: true and false give "rewardByStars": true, "levelCoins":
    // false. The first piece is made a std::string because two character pointers cannot be joined
    // with a plus.
    return std::string(R"({"rewardByStars": )") + (rewardByStars ? "true" : "false") + R"(, "levelCoins": )" +
           (levelCoins ? "true" : "false") +
           R"(, "openChestIcon": "Sprites/open", "closeChestIcon": "Sprites/closed"})";
}

class ScreensFixture : public InteractionFixture {
protected:
    // Cleared before and after, so chests left by an earlier test do not reach this one, nor this
    // one's the next.
    ScreensFixture() { ChestsManager::Clear(); }
    ~ScreensFixture() override { ChestsManager::Clear(); }

    /// Phases, the shirt, the settings, level-gated elements at 4 and 7, and items.
    void useScreensContent(bool rewardByStars = true, bool levelCoins = false) {
        // Starts from the phase files and adds to them, so the level still has its phases.
        engine::assets::MemoryFiles files = phaseFiles();
        files["Clothes/01_Shirt.json"] = garmentJson(shirtPhases());
        files["Setup/SetupInfo.json"] = setupJson(rewardByStars, levelCoins);
        files["UnlokableElements/00_Jeans.json"] =
            R"({"id": "jeans", "elementName": "Jeans", "unlockAtLevel": 4, "icon": "Sprites/jeans"})";
        files["UnlokableElements/01_Dress.json"] =
            R"({"id": "dress", "elementName": "Dress", "unlockAtLevel": 7, "icon": "Sprites/dress"})";
        // The items refer to this tab by its path without the .json ending, so renaming the file
        // means changing all three.
        files["Tabs/00_Irons.json"] = R"({"id": "irons", "categories": []})";
        files["Items/00_iron_basic.json"] =
            R"({"id": "iron_basic", "tab": "Tabs/00_Irons", "selectedAtStart": true, "icon": "Sprites/basic"})";
        files["Items/01_iron_gold.json"] =
            R"({"id": "iron_gold", "tab": "Tabs/00_Irons", "icon": "Sprites/gold"})";
        files["Items/02_iron_mint.json"] =
            R"({"id": "iron_mint", "tab": "Tabs/00_Irons", "icon": "Sprites/mint"})";
        useContent(std::move(files));
    }

    /// Starts a level with the end screen; `extra` adds more objects.
    void startWithScreens(const std::function<void(engine::Scene&)>& extra = {}) {
        // The end screen is built first, so `extra` can already use `end`. An empty `extra` is
        // skipped, as calling an empty std::function throws.
        startLevel([&](engine::Scene& s) {
            end = buildEndScreen(s, hud);
            if (extra) extra(s);
        });
    }
    /// Plays the level to its end with `stars`: the end screen opens and settles it.
    void finishLevel(int stars) {
        advanceTo(Phases::End);
        // Set after the earlier phases have run and before the last one completes, so this is the
        // count the level ends with.
        manager->currentStars = stars;
        manager->CompleteCurrentPhase();
    }
    static engine::prefs::Store& save() { return engine::prefs::store(); }

    // Filled by startWithScreens; its pointers are null before that.
    EndScreen end;
};

}  // namespace thimble::testing
