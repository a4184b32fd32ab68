// Every text a player meets reads at arm's length: on each screen of the shipped game (the level's
// interface at each phase as its pictures are taken, the end screen, the chest and gift screens,
// the main menu, the shop, the settings, the star tip), every drawn text with words in it is at
// least the smallest readable size, has a background it reads over, and stands out from it.
//
// The background of a text is its own outline when it has one; otherwise the image drawn last
// before it whose rect covers the text's inked block (its lines as laid out, not its whole rect)
// and that is opaque enough to hide what lies behind. The image's colour is its tint times the mean
// colour of its sprite's inked pixels. Contrast is the usual ratio of relative luminances.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "content/autoplay/GesturePlayer.h"
#include "content/autoplay/PhaseShots.h"
#include "content/scenes/GarmentByName.h"
#include "content/scenes/LevelScene.h"
#include "content/scenes/SceneKit.h"
#include "engine/assets/assets.h"
#include "engine/backend/headless/EngineServices.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/ui.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/Playbook.h"
#include "game/ui/ChestPanel.h"
#include "game/ui/EndGamePanel.h"
#include "game/ui/GiftPanel.h"
#include "game/ui/MainPanel.h"
#include "game/ui/PanelsManager.h"
#include "game/ui/SettingsPanel.h"
#include "game/ui/shop/ItemsPanel.h"
#include "tests/content/ContentFixture.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace thimble::testing {
namespace {

using engine::Color;
using engine::Vec2;
namespace ui = engine::ui;

constexpr float kMinContrast = 4.5f;
constexpr float kOpaqueEnough = 0.85f;
/// An outline narrower than this (canvas units) does not separate a text from the picture behind.
constexpr float kMinOutline = 2.0f;
/// Drawn below this share of its size, a text is on its way in or out.
constexpr float kSettledScale = 0.75f;

float channel(float c) {
    return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float luminance(const Color& c) {
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}
float contrast(const Color& a, const Color& b) {
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

/// The mean colour of a sprite's inked pixels (white for a plain rectangle or a sprite without art).
Color spriteColour(const std::string& sprite) {
    static std::map<std::string, Color> cache;
    if (auto it = cache.find(sprite); it != cache.end()) return it->second;
    Color mean = Color::white();
    if (const engine::Texture* tex = sprite.empty() ? nullptr : engine::textureLibrary().find(sprite)) {
        double r = 0, g = 0, b = 0, n = 0;
        const std::vector<uint8_t>& px = tex->pixels();
        for (size_t i = 0; i + 3 < px.size(); i += 4)
            if (px[i + 3] > 128) {
                r += px[i];
                g += px[i + 1];
                b += px[i + 2];
                ++n;
            }
        if (n > 0)
            mean = Color{static_cast<float>(r / n / 255), static_cast<float>(g / n / 255),
                         static_cast<float>(b / n / 255), 1.0f};
    }
    return cache[sprite] = mean;
}

std::string pathOf(const engine::GameObject& o) {
    std::string path = o.name;
    for (const engine::Transform* t = o.transform().parent(); t; t = t->parent())
        path = t->gameObject().name + "/" + path;
    return path;
}

ui::Rect screenRect(const ui::Affine2& map, const ui::Rect& local) {
    const Vec2 a = map.apply(local.min()), b = map.apply(local.max());
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

/// The part of the text's rect its lines cover, in its local units.
ui::Rect inkedBlock(const ui::Text& text, const ui::Rect& r) {
    const ui::TextMeasurer& m = ui::textMeasurer();
    const float size = static_cast<float>(text.resolvedFontSize());
    const std::vector<std::string> lines = text.lines();
    float width = 0;
    for (const std::string& l : lines)
        width = std::max(width, m.lineWidth(l, size, text.fontStyle, text.font));
    width = std::min(width, r.width);
    const float height = std::min(
        r.height, static_cast<float>(lines.size()) * m.lineHeight(size, text.font) * text.lineSpacing);
    const int column = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
    const float x = column == 0 ? r.x : column == 1 ? r.center().x - width / 2 : r.xMax() - width;
    const float y = row == 0 ? r.yMax() - height : row == 1 ? r.center().y - height / 2 : r.y;
    return {x, y, width, height};
}

bool covers(const ui::Rect& outer, const ui::Rect& inner) {
    const float slack = 1.0f;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.xMax() <= outer.xMax() + slack &&
           inner.yMax() <= outer.yMax() + slack;
}

/// What is wrong with the texts drawn now, one line each, naming `screen`, the object and the text.
/// `checked` counts the texts looked at.
std::vector<std::string> unreadableTexts(const std::string& screen, int& checked) {
    std::vector<std::string> faults;
    const std::vector<ui::DrawItem> list = ui::collectDrawList();
    for (size_t i = 0; i < list.size(); ++i) {
        const auto* text = dynamic_cast<const ui::Text*>(list[i].graphic);
        if (!text || list[i].alpha < 0.05f) continue;
        if (text->text.find_first_not_of(" \n") == std::string::npos) continue;
        const engine::GameObject& o = text->gameObject();
        ++checked;
        const ui::Canvas* canvas = nullptr;
        for (const engine::Transform* t = &o.transform(); t && !canvas; t = t->parent())
            canvas = t->gameObject().getComponent<ui::Canvas>();
        const float canvasScale = canvas ? canvas->scaleFactor() : 1.0f;
        const float scale = std::abs(list[i].frame.toScreen.yAxis.y) / canvasScale;
        // A text growing in or shrinking away (a prompt's pop) is read once it has settled.
        if (scale < kSettledScale) continue;
        auto fault = [&](const std::string& what) {
            faults.push_back(screen + ": " + pathOf(o) + " \"" + text->text + "\": " + what);
        };
        // (a) The size as drawn, in canvas units.
        const float size = static_cast<float>(text->resolvedFontSize()) * scale;
        if (size < content::kMinTextSize - 0.01f) {
            std::ostringstream s;
            s << "drawn at " << size << ", below " << content::kMinTextSize;
            fault(s.str());
        }
        // (b) What it reads over.
        std::optional<Color> back;
        std::string backName;
        if (text->hasOutline() && text->outlineWidth * scale >= kMinOutline &&
            text->outlineColor.a >= kOpaqueEnough) {
            back = text->outlineColor;
            backName = "its outline";
        } else {
            const ui::Rect block = screenRect(list[i].frame.toScreen, inkedBlock(*text, list[i].frame.rect));
            for (size_t j = i; j-- > 0;) {
                const auto* image = dynamic_cast<const ui::Image*>(list[j].graphic);
                if (!image || list[j].alpha < kOpaqueEnough) continue;
                if (!covers(screenRect(list[j].frame.toScreen, image->filledPart(list[j].frame.rect)), block))
                    continue;
                const Color art = spriteColour(image->sprite);
                back = Color{image->color.r * art.r, image->color.g * art.g, image->color.b * art.b, 1.0f};
                backName = pathOf(image->gameObject());
                break;
            }
        }
        if (!back) {
            fault("nothing behind it to read over (no opaque panel covers it, no outline)");
            continue;
        }
        // (c) Contrast with it.
        const float ratio = contrast(text->color, *back);
        if (ratio < kMinContrast) {
            std::ostringstream s;
            s << "contrast " << ratio << " with " << backName << ", below " << kMinContrast;
            fault(s.str());
        }
    }
    return faults;
}

/// The prompt's card and words drawn neither gone nor full size (a strip left over once a prompt
/// has shrunk away, or a prompt stuck part-way), one line each.
std::vector<std::string> promptLeftovers(const std::string& screen) {
    std::vector<std::string> faults;
    for (const ui::DrawItem& item : ui::collectDrawList()) {
        const engine::GameObject& o = item.graphic->gameObject();
        const std::string path = pathOf(o);
        if (path.find("/Prompt/") == std::string::npos || item.alpha < 0.05f) continue;
        const ui::Canvas* canvas = nullptr;
        for (const engine::Transform* t = &o.transform(); t && !canvas; t = t->parent())
            canvas = t->gameObject().getComponent<ui::Canvas>();
        const float scale = std::abs(item.frame.toScreen.yAxis.y) / (canvas ? canvas->scaleFactor() : 1.0f);
        if (scale > 1e-3f && scale < kSettledScale)
            faults.push_back(screen + ": " + path + " drawn at " + std::to_string(scale) + " of its size");
    }
    return faults;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += "  " + l + "\n";
    return out;
}

class ReadableTextTest : public ContentFixture {
protected:
    ReadableTextTest() : ContentFixture(3) {}
    void run(int frames) {
        for (int i = 0; i < frames; ++i) rt.step(1.0f / 60.0f);
    }
    int audit(const std::string& screen) {
        int checked = 0;
        const std::vector<std::string> faults = unreadableTexts(screen, checked);
        EXPECT_GT(checked, 0) << screen << ": no text drawn";
        EXPECT_TRUE(faults.empty()) << joined(faults);
        return checked;
    }
    void showOver(const std::string& screen, engine::GameObject* panel) {
        ASSERT_NE(panel, nullptr) << screen;
        panel->setActive(true);
        run(90);
        audit(screen);
        panel->setActive(false);
        run(2);
    }
};

TEST_F(ReadableTextTest, EveryPhaseOfALevelAndTheScreensAfterIt) {
    loadLevel("Clothes/02_Dress");
    const Playbook* playbook = engine::assets::database().load<Playbook>("Autoplay/Playbook");
    engine::GameObject* autoplay = rt.scenes().activeScene().createObject("Autoplay");
    auto* player = autoplay->addComponent<GesturePlayer>(playbook, [](const std::string&) {});
    player->playsAfterLevel = false;
    PhaseShots shots("audit");
    int audited = 0;
    for (int frame = 0; frame < 60 * 600 && !shots.finished(); ++frame) {
        rt.step(1.0f / 60.0f);
        for (const PhaseShots::Picture& p : shots.takeDue()) {
            audit(p.path);
            // Where the camera's arrival brings the prompt, it is whole or gone in every picture;
            // the printing's own prompts come and go with each print.
            if (p.path.find("Patterns") == std::string::npos) {
                const std::vector<std::string> leftovers = promptLeftovers(p.path);
                EXPECT_TRUE(leftovers.empty()) << joined(leftovers);
            }
            ++audited;
        }
    }
    ASSERT_TRUE(shots.finished()) << "the level did not reach its end screen";
    EXPECT_GE(audited, 18) << "a begin and an end picture for each phase, and the end screen";

    // The screens the end screen opens, each over it.
    PanelsManager* panels = PanelsManager::instance();
    ASSERT_NE(panels, nullptr);
    showOver("chest screen", panels->chestPanel ? &panels->chestPanel->gameObject() : nullptr);
    showOver("gift screen", panels->giftPanel ? &panels->giftPanel->gameObject() : nullptr);
}

TEST_F(ReadableTextTest, TheMenuTheShopTheSettingsAndTheStarTip) {
    loadLevel("Clothes/00_Shirt");
    run(60);
    audit("main menu");
    PanelsManager* panels = PanelsManager::instance();
    ASSERT_NE(panels, nullptr);
    engine::GameObject* menu = panels->mainPanel ? &panels->mainPanel->gameObject() : nullptr;
    ASSERT_NE(menu, nullptr);
    // Each screen in place of the menu, as its button opens it.
    menu->setActive(false);
    showOver("shop", panels->itemsPanel ? &panels->itemsPanel->gameObject() : nullptr);
    showOver("settings", panels->settingsPanel ? &panels->settingsPanel->gameObject() : nullptr);
    // The tip under the phase bar, with the words it says.
    ASSERT_NE(panels->endGamePanel, nullptr);
    engine::GameObject& hud = panels->endGamePanel->gameObject().transform().parent()->gameObject();
    engine::Transform* tip = hud.transform().find("StarTip");
    ASSERT_NE(tip, nullptr);
    hud.setActive(true);
    tip->gameObject().getComponentInChildren<ui::Text>(true)->text = "Fill the bar for a star";
    tip->gameObject().setActive(true);
    run(2);
    const int withTip = audit("star tip");
    tip->gameObject().setActive(false);
    run(1);
    int without = 0;
    unreadableTexts("", without);
    EXPECT_EQ(withTip, without + 1) << "the tip's text was looked at";
}

}  // namespace
}  // namespace thimble::testing
