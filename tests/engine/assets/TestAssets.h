/*
 * Asset types whose read() functions call Reader for required, optional, enum, nested and
 * reference fields. Their references can form a loop from item to tab to category and back to
 * item. onLoad() counts its calls, so tests can tell whether an asset was finished once, and an
 * item also notes whether its tab was filled by then.
 */
#pragma once
// Small asset types for the asset tests: an item that refers to its tab, a tab that lists
// categories, categories that list items (so content can form cycles).

#include <string>
#include <vector>

#include "engine/assets/assets.h"

namespace engine::assets::testing {

struct Tab;
struct Category;

// The order matters: it matches the name list in Item::read(), and files may give the number
// instead, so 1 means Large.
enum class Size { Small, Large };

struct Variant {
    int size = 0;
    std::string label;
};

struct Item : Asset {
    int price = 0;
    float weight = 1.0f;
    bool enabled = true;
    std::string label = "none";
    Size size = Size::Small;
    Color tint = Color::white();
    Vec2 pivot{0.5f, 0.5f};
    Vec3 offset{0, 0, 0};
    AnimationCurve curve;
    Gradient gradient;
    std::vector<int> counts;
    std::vector<float> weights;
    std::vector<std::string> tags;
    std::vector<Color> palette;
    std::vector<Variant> variants;
    // The reader fills in these pointers; items do not delete what they point to.
    Tab* tab = nullptr;
    Item* upgrade = nullptr;
    std::vector<Item*> bundle;

    int onLoadCalls = 0;
    bool tabReadAtOnLoad = false;

    void read(Reader& r) override;
    void onLoad() override;
};

struct Category : Asset {
    std::string title;
    std::vector<Item*> items;
    int onLoadCalls = 0;

    void read(Reader& r) override {
        r.required("title", title);
        r.refList("items", items);
    }
    void onLoad() override { ++onLoadCalls; }
};

struct Tab : Asset {
    std::vector<Category*> categories;
    int onLoadCalls = 0;

    void read(Reader& r) override { r.optionalRefList("categories", categories); }
    void onLoad() override { ++onLoadCalls; }
};

inline void Item::read(Reader& r) {
    r.required("price", price);
    // Checked right after reading, so -3 fails before any later field is read, while 0 passes.
    if (price < 0) r.fail("price", "a price of 0 or more", std::to_string(price));
    r.optional("weight", weight);
    r.optional("enabled", enabled);
    r.optional("label", label);
    r.optionalEnum("size", size, {"Small", "Large"});
    r.optional("tint", tint);
    r.optional("pivot", pivot);
    r.optional("offset", offset);
    r.optional("curve", curve);
    r.optional("gradient", gradient);
    r.optional("counts", counts);
    r.optional("weights", weights);
    r.optional("tags", tags);
    r.optional("palette", palette);
    r.optionalObjectList("variants", [this](Reader& v) {
        // A new Variant for each list element, so a label left out stays empty and is not carried
        // over from the element before.
        Variant variant;
        v.required("size", variant.size);
        v.optional("label", variant.label);
        variants.push_back(variant);
    });
    r.optionalRef("tab", tab);
    r.optionalRef("upgrade", upgrade);
    r.optionalRefList("bundle", bundle);
}

// Defined down here because it looks inside Tab, which is incomplete where Item is declared.
inline void Item::onLoad() {
    ++onLoadCalls;
    // True without a tab. With one, it is true if the tab's categories are already there, so a tab
    // that lists none gives false.
    tabReadAtOnLoad = tab == nullptr || !tab->categories.empty();
}

// Reads a reference but swallows the error, as careless asset code might.
struct Careless : Asset {
    Tab* tab = nullptr;
    void read(Reader& r) override {
        try {
            r.ref("tab", tab);
        } catch (const AssetError&) {
            // Returns as if all were well, leaving it to the database to report the failed
            // reference.
            tab = nullptr;
        }
    }
};

}  // namespace engine::assets::testing
