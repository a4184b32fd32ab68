/*
 * Draws a random wish on enable and fills the bubbles with it before any phase event needs them.
 * The order's phase then resets the stars and starts the pop-up task, and the start of Cleaning
 * swaps the main bubbles for the reminders. Stations report colours and decorations, which are
 * compared with the stored wish; each half can be credited once per drawn order, guarded by its
 * own flag.
 */
#include "game/levelflow/OrderManager.h"

#include <algorithm>

#include "game/economy/ColorTrio.h"
#include "game/economy/DecorationInfo.h"
#include "game/economy/ItemInfo.h"
#include "game/levelflow/GameManager.h"
#include "game/util/TorvelUtils.h"

namespace thimble {

namespace {

void showCheck(Bubble& bubble, bool on) {
    if (engine::GameObject* check = bubble.check.get()) check->setActive(on);
}

}  // namespace

void OrderManager::onEnable() {
    gate_.listenToBegins(&OrderManager::OnInitPhaseListener);
    gate_.listenToBegins(&OrderManager::OnNextPhaseListener);
    prepareOrder();
}

void OrderManager::onDisable() {
    gate_.stopListening();
}

void OrderManager::prepareOrder() {
    colorCorrect = false;
    decorationCorrect = false;
    for (const engine::Ref<Bubble>& b : mainBubbles) {
        if (!b) continue;
        engine::Transform& t = b->transform();
        // The authored scale is saved before the bubble is shrunk to nothing, because Open
        // multiplies the curve by it to grow the bubble back.
        b->originalScale = t.localScale();
        t.setLocalScale(engine::Vec3(0.0f));
    }
    for (const engine::Ref<Bubble>& b : reminderBubbles)
        if (b) b->gameObject().setActive(false);

    colorTrioOrdered = TorvelUtils::PickRandom(ColorTrio::colorTrios());
    if (colorTrioOrdered)
        colorOrdered = colorTrioOrdered->colorPrincipal;
    else
        engine::log().error(
            "levelflow: the \"ColorTrios\" catalogue is empty; the customer orders no colour");

    // Only unlocked decorations enter the draw, so the customer cannot ask for one that is still
    // locked.
    std::vector<DecorationInfo*> unlocked;
    for (DecorationInfo* d : DecorationInfo::decorations())
        if (d && d->itemInfo && d->itemInfo->unlocked()) unlocked.push_back(d);
    decorationInfoOrdered = TorvelUtils::PickRandom(unlocked);
    if (decorationInfoOrdered)
        decorationOrdered = decorationInfoOrdered->iconTexture();
    else
        engine::log().error(
            "levelflow: no decoration of \"Decorations\" is unlocked; the customer orders none");

    std::vector<Bubble*> all;
    for (const auto* list : {&mainBubbles, &reminderBubbles})
        for (const engine::Ref<Bubble>& b : *list)
            if (b) all.push_back(b.get());
    // Cleared first because this runs on every enable; otherwise the bubbles would be listed again
    // each time.
    colorBubbles.clear();
    decorationBubbles.clear();
    for (Bubble* b : all) {
        if (auto* c = dynamic_cast<BubbleColor*>(b)) {
            colorBubbles.emplace_back(c);
            if (c->colorImage) c->colorImage->color = colorOrdered;
            if (c->colorLabel && colorTrioOrdered) c->colorLabel->text = colorTrioOrdered->colorName;
            showCheck(*c, false);
        }
        if (auto* d = dynamic_cast<BubbleDecoration*>(b)) {
            decorationBubbles.emplace_back(d);
            if (d->decoration) d->decoration->renderTexture = decorationOrdered;
            showCheck(*d, false);
        }
    }
}

void OrderManager::OnInitPhaseListener(Phases member) {
    if (!gate_.isMine(member)) return;
    if (GameManager* gm = GameManager::instance()) gm->currentStars = 1;
    startTask(Open());
}

void OrderManager::OnNextPhaseListener(Phases member) {
    // Compared directly instead of through the gate, since the swap waits for Cleaning and not for
    // the order's own phase.
    if (member != Phases::Cleaning) return;
    for (const engine::Ref<Bubble>& b : mainBubbles)
        if (b) b->gameObject().setActive(false);
    for (const engine::Ref<Bubble>& b : reminderBubbles)
        if (b) b->gameObject().setActive(true);
}

void OrderManager::addStar() {
    // The cap matches the full score: 1 for the order, 1 for the colour and 1 for the decoration
    // make 3.
    if (GameManager* gm = GameManager::instance()) gm->currentStars = std::min(gm->currentStars + 1, 3);
}

void OrderManager::ColorSelected(const ColorTrio* colorTrio) {
    if (colorTrio) ColorApplied(colorTrio->colorPrincipal);
}

void OrderManager::ColorApplied(const engine::Color& color) {
    // The match is exact, so a nearly equal shade earns nothing. Once the flag is set, repeated
    // reports of the right colour return here without a second star.
    if (colorCorrect || !(color == colorOrdered)) return;
    colorCorrect = true;
    addStar();
    for (const engine::Ref<BubbleColor>& b : colorBubbles)
        if (b) showCheck(*b, true);
}

void OrderManager::DecorationSelected(const engine::Texture* texture) {
    // The null test matters when no decoration could be drawn: decorationOrdered may then be null,
    // and a null texture would count as a match.
    if (decorationCorrect || !texture || texture != decorationOrdered) return;
    decorationCorrect = true;
    addStar();
    for (const engine::Ref<BubbleDecoration>& b : decorationBubbles)
        if (b) showCheck(*b, true);
}

engine::Task OrderManager::Open() {
    co_await engine::seconds(1.0f);
    for (const engine::Ref<Bubble>& b : mainBubbles) {
        // Each bubble restarts its own clock, so the next one begins only after this one's second
        // has passed. An empty reference still uses up its second, which keeps the rhythm of the
        // others.
        float t = 0.0f;
        while (t < 1.0f) {
            if (Bubble* bubble = b.get())
                bubble->transform().setLocalScale(bubble->originalScale * tweenIn.evaluate(t));
            t += engine::time().deltaTime;
            co_await engine::endOfFrame();
        }
        co_await engine::endOfFrame();
    }
}

}  // namespace thimble
