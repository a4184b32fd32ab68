/*
 * Builds two wallet displays out of UI objects and hands back the setter component of each,
 * already wired to the label or toggles it works on, so a caller keeps that pointer rather than
 * searching the scene.
 */
#include "content/scenes/Wallet.h"

#include "engine/ui/Toggle.h"
#include "game/ui/CoinsSetter.h"
#include "game/ui/IconSetters.h"
#include "game/ui/KeysSetter.h"

namespace thimble::content {

using namespace engine;

CoinsSetter* buildCoinCounter(Scene& s, const std::string& name, GameObject* parent, const Layout& layout) {
    ui::Image* pill = uiPanel(s, name, parent, layout, Color{0.30f, 0.20f, 0.18f, 0.92f});
    GameObject* o = &pill->gameObject();
    const float h = layout.size.y;
    // At 1.1 times the pill's height the coin stands slightly proud of it, and its right edge
    // falls at 1.05 h.
    ui::Image* coin = uiImage(s, name + "Icon", o,
                              {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {h * 0.5f, 0}, {h * 1.1f, h * 1.1f}},
                              palette::white, sprites::coin);
    coin->gameObject().addComponent<CoinIconSetter>();
    // Stretched with the pill, the text starts at 0.6 h + 0.45 h = 1.05 h, just where the coin
    // ends; change both layouts together.
    ui::Text* count =
        uiText(s, name + "Count", o, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {h * 0.45f, 0}, {-h * 1.2f, -8}}, "0",
               static_cast<int>(h * 0.62f), palette::white);
    auto* setter = count->gameObject().addComponent<CoinsSetter>();
    setter->label = count;
    return setter;
}

KeysSetter* buildKeySlots(Scene& s, const std::string& name, GameObject* parent, const Layout& layout,
                          int slots) {
    GameObject* row = uiObject(s, name, parent, layout);
    auto* keys = row->addComponent<KeysSetter>();
    const float size = layout.size.y;
    for (int i = 0; i < slots; ++i) {
        // Centres the row on its parent with a tenth of a slot between neighbours: three slots sit
        // at -1.1, 0 and 1.1 times the size.
        const float x = (static_cast<float>(i) - static_cast<float>(slots - 1) / 2.0f) * size * 1.1f;
        ui::Image* empty =
            uiImage(s, name + "Slot" + std::to_string(i), row, Layout::at(0.5f, 0.5f, {x, 0}, {size, size}),
                    Color{0.30f, 0.20f, 0.18f, 1.0f}, sprites::keyEmpty);  // the faint white mark, darkened
        empty->gameObject().addComponent<KeyEmptyIconSetter>();
        ui::Image* key = uiImage(s, name + "Key" + std::to_string(i), &empty->gameObject(), Layout::fill(),
                                 palette::white, sprites::key);
        key->gameObject().addComponent<KeyIconSetter>();
        auto* toggle = empty->gameObject().addComponent<ui::Toggle>();
        // The toggle only displays state, so the player's taps must not flip it.
        toggle->interactable = false;
        toggle->graphic = key;
        // Slots are added left to right, so list order matches screen order.
        keys->keyList.emplace_back(toggle);
    }
    return keys;
}

}  // namespace thimble::content
