/*
 * Loads the interface skin on first use and keeps the outcome, good or bad, for later callers.
 * Load asks the asset database for the skin, and read fills the two style lists from the asset's
 * fields. Neither a missing nor a malformed skin stops the game: callers get nullptr and must be
 * ready for it.
 */
#include "game/ui/flexible/FlexibleUIData.h"

#include "engine/core/Runtime.h"
#include "game/economy/CatalogueCache.h"

namespace thimble::UITools {

namespace {

struct SkinState {
    FlexibleUIData* skin = nullptr;
    bool looked = false;  // a missing or malformed skin is reported once, not on every control
};

detail::CatalogueCache<SkinState> skinR;

}  // namespace

FlexibleUIData* FlexibleUIData::Load() {
    SkinState& state = skinR.get([] { return SkinState{}; });
    // After the first attempt the kept answer is returned, which may be nullptr: a failed load is
    // not tried again while this state lives.
    if (state.looked) return state.skin;
    // Set before the load, so a load that throws counts as an attempt too and is not repeated or
    // reported again.
    state.looked = true;
    try {
        state.skin = engine::assets::database().load<FlexibleUIData>(kPath);
        if (!state.skin)
            engine::log().warning(std::string("ui: the skin ") + kPath +
                                  ".json is missing; skinnable controls keep their authored look");
    } catch (const engine::assets::AssetError& e) {
        engine::log().error(std::string("ui: the skin ") + kPath +
                            " did not load; skinnable controls keep their authored look: " + e.what());
    }
    return state.skin;
}

void FlexibleUIData::read(engine::assets::Reader& reader) {
    // Both lists are emptied first because the callbacks below only append; reading into a filled
    // object would otherwise double its styles.
    flexibleUIText.clear();
    flexibleUIButtons.clear();
    reader.optionalObjectList("flexibleUIText", [this](engine::assets::Reader& r) {
        FlexibleTextData& t = flexibleUIText.emplace_back();
        r.optional("name", t.name);
        r.requiredEnum("type", t.type, {"None", "Head", "Body", "Title", "Button"});
        r.optional("fontAsset", t.fontAsset);
        r.optionalEnum("fontStyle", t.fontStyle, {"Normal", "Bold", "Italic", "BoldAndItalic"});
        r.optional("fontSize", t.fontSize);
        // The default of 14 lies inside the range, so a style that names no size passes; 0 or 401
        // does not.
        r.range("fontSize", t.fontSize, 1, 400, "a size in points");
        r.optional("lineSpacing", t.lineSpacing);
        r.range("lineSpacing", t.lineSpacing, 0, 10, "a line spacing");
        r.optionalEnum("modifier", t.modifier, {"None", "ToUppercase", "ToLowercase"});
        r.optional("color", t.color);
        r.optional("hasBestFit", t.hasBestFit);
        r.optional("hasOutline", t.hasOutline);
        r.optional("outlineMaterial", t.outlineMaterial);
    });
    reader.optionalObjectList("flexibleUIButtons", [this](engine::assets::Reader& r) {
        // The reference stays valid through the nested list below, since that one grows
        // b.buttonProperties and not flexibleUIButtons.
        FlexibleButtonData& b = flexibleUIButtons.emplace_back();
        r.optional("name", b.name);
        r.requiredEnum("type", b.type, {"None", "Rectangle", "Round"});
        r.optional("hasText", b.hasText);
        r.optionalObjectList("buttonProperties", [&b](engine::assets::Reader& pr) {
            FlexibleButtonProperties& p = b.buttonProperties.emplace_back();
            pr.requiredEnum("buttonMode", p.buttonMode, {"Default", "Free", "Cancel", "Special"});
            pr.optional("buttonSprite", p.buttonSprite);
            pr.picture("buttonSprite", p.buttonSprite);
            pr.optionalEnum("imageType", p.imageType, {"Simple", "Sliced", "Tiled", "Filled"});
        });
    });
}

}  // namespace thimble::UITools
