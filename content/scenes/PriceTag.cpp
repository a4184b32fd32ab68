/*
 * Assembles two interface pieces and returns each one's controller to the caller. The price tag is
 * a canvas-filling root that carries PriceTagManager, a card under it that starts hidden, and a
 * particle emitter placed in the scene instead of on the canvas; the manager receives pointers to
 * these parts and the two curves. The cash display is a plate that carries CoinsController itself,
 * with the amount and its label as children.
 */
#include "content/scenes/PriceTag.h"

#include "engine/render/ParticleSystem.h"
#include "game/levelflow/CoinsController.h"
#include "game/levelflow/PriceTagManager.h"

namespace thimble::content {

using namespace engine;

PriceTagManager* buildPriceTag(Scene& s, GameObject* canvas, const Vec3& sparklesAt) {
    GameObject* o = uiObject(s, "PriceTag", canvas, Layout::fill());
    auto* tag = o->addComponent<PriceTagManager>();
    ui::Image* card =
        uiPanel(s, "PriceTagCard", o, Layout::at(0.5f, 0.5f, {170, 250}, {200, 96}), palette::sun);
    GameObject* panel = &card->gameObject();
    uiImage(s, "PriceTagHole", panel, Layout::at(0.0f, 0.5f, {22, 0}, {22, 22}), palette::cream,
            sprites::circle);
    uiImage(s, "PriceTagCoin", panel, Layout::at(0.0f, 0.5f, {70, 0}, {60, 60}), palette::white,
            sprites::coin);
    tag->price = uiText(s, "PriceTagPrice", panel, {{0.45f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-12, -8}}, "5",
                        56, palette::ink);
    // Zero is also where tweenCurve starts, so the card has no size before it pops in. Only the
    // card is deactivated; the parent object holding the manager stays active.
    panel->transform().setLocalScale(Vec3(0.0f));
    panel->setActive(false);
    tag->panel = panel;
    // Pops in with a little overshoot; the earned price gets a bump of its own.
    tag->tweenCurve =
        AnimationCurve({{0.0f, 0.0f, 0.0f, 3.0f}, {0.7f, 1.15f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    tag->tweenCurve2 =
        AnimationCurve({{0.0f, 1.0f, 0.0f, 4.0f}, {0.4f, 1.3f, 0.0f, 0.0f}, {1.0f, 1.0f, -1.0f, 0.0f}});

    GameObject* sparkles = s.createObject("PriceTagSparkles");
    sparkles->transform().setPosition(sparklesAt);
    auto* ps = sparkles->addComponent<ParticleSystem>();
    ps->main().startLifetime = 0.8f;
    ps->main().startSpeed = 1.2f;
    ps->main().startSize = 0.08f;
    ps->main().startColor = palette::sun;
    ps->main().playOnAwake = false;
    ps->setEmissionRate(40.0f);
    tag->sparkles = ps;
    return tag;
}

CoinsController* buildCashDisplay(Scene& s, GameObject* parent, const Layout& layout) {
    ui::Image* plate = uiPanel(s, "CashDisplay", parent, layout, Color{0.22f, 0.30f, 0.26f, 0.9f});
    // The font size is 0.6 of the plate's height, cut to an integer: 64 units give 38. It reads
    // layout.size.y directly, so a layout stretched by its anchors with size 0 ends at uiText's
    // floor of 28.
    ui::Text* text =
        uiText(s, "CashDisplayText", &plate->gameObject(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-16, -8}},
               "$ 0000.00", static_cast<int>(layout.size.y * 0.6f), Color{0.62f, 0.95f, 0.66f, 1});
    // The shop's till, not the player's purse: the coins they spend have their own counter, so the
    // plate says whose money it counts.
    ui::Text* label = uiText(s, "CashDisplayLabel", &plate->gameObject(),
                             {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 1.0f}, {0, -2}, {layout.size.x, 34}},
                             "Shop till", kMinTextSize, palette::ink);
    outline(*label, palette::cream, 4.0f);
    auto* cash = plate->gameObject().addComponent<CoinsController>();
    cash->text = text;
    return cash;
}

}  // namespace thimble::content
