// The customer's order: a colour from the trios and an unlocked decoration, shown in bubbles that
// pop up one after the other and come back as reminders when the washing begins; the order's phase
// starts the stars at 1 and each wish met adds one, once, with its check marks.

#include <set>

#include "engine/render/Texture2D.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/economy/ColorTrio.h"
#include "game/economy/DecorationInfo.h"
#include "game/levelflow/OrderManager.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace thimble::testing {
namespace {

const engine::Color kRed{0.9f, 0.1f, 0.1f, 1}, kGreen{0.1f, 0.8f, 0.2f, 1}, kBlue{0.1f, 0.2f, 0.9f, 1};

// Builds a level around an order manager with four bubbles, a main and a reminder one for each of
// the two wishes. The constructor installs the catalogues and icon textures once; `start()` then
// builds the level and may be called again for a fresh order.
class OrderTest : public InteractionFixture {
protected:
    OrderTest() {
        engine::assets::MemoryFiles files = phaseFiles();
        files["Clothes/01_Shirt.json"] = garmentJson({"Intro", "Order", "Sewing_1", "Cleaning", "End"});
        files["ColorTrios/00_Red.json"] = R"({"colorPrincipal": [0.9, 0.1, 0.1, 1], "colorName": "Poppy"})";
        // This trio has no `colorName`, so its label has to fall back to the asset's name,
        // `01_Green`.
        files["ColorTrios/01_Green.json"] = R"({"colorPrincipal": [0.1, 0.8, 0.2, 1]})";
        files["ColorTrios/02_Blue.json"] = R"({"colorPrincipal": [0.1, 0.2, 0.9, 1], "colorName": "Sea"})";
        // The flower is available through `unlockedAtStart` and the star through
        // `selectedAtStart`. The crown has neither and stays locked.
        files["Items/flower.json"] = R"({"id": "flower", "unlockedAtStart": true})";
        files["Items/star.json"] = R"({"id": "star", "selectedAtStart": true})";
        files["Items/crown.json"] = R"({"id": "crown"})";
        // For the flower this yields `{"decoName": "flower", "icon": "Sprites/Deco/flower",
        // "itemInfo": "Items/flower"}`, which ties the decoration to its texture and to the item
        // that decides whether it is unlocked.
        for (const char* d : {"flower", "star", "crown"})
            files[std::string("Decorations/") + d + ".json"] = std::string(R"({"decoName": ")") + d +
                                                               R"(", "icon": "Sprites/Deco/)" + d +
                                                               R"(", "itemInfo": "Items/)" + d + "\"}";
        useContent(std::move(files));
        // The textures are registered under the same paths as the `icon` entries. Their content
        // doesn't matter, because the tests compare texture pointers.
        for (const char* d : {"flower", "star", "crown"})
            icons.push_back(engine::textureLibrary().add(std::string("Sprites/Deco/") + d,
                                                         std::make_unique<engine::Texture2D>(2, 2)));
    }
    void start() {
        startLevel([this](engine::Scene& s) {
            // Each start points `order` at a new manager, so bubbles and wishes taken from an
            // earlier start must not be used after it.
            order = s.createObject("Order")->addComponent<OrderManager>();
            order->phase = "Order";
            // With a straight line from 0 to 1 over one second, a bubble's expected scale is its
            // original scale times the seconds elapsed.
            order->tweenIn = engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
            auto bubble = [&](const std::string& name, bool color, bool withCheck, float scale) -> Bubble* {
                engine::GameObject* o = s.createObject(name);
                // The scale is in place before the bubble component is added; the tests expect it
                // back as `originalScale` once the bubble itself has been shrunk to 0.
                o->transform().setLocalScale(engine::Vec3(scale));
                Bubble* b = nullptr;
                if (color) {
                    auto* c = o->addComponent<BubbleColor>();
                    c->colorImage = s.createObject("Swatch", o)->addComponent<engine::ui::Image>();
                    c->colorLabel = s.createObject("Name", o)->addComponent<engine::ui::Text>();
                    b = c;
                } else {
                    auto* d = o->addComponent<BubbleDecoration>();
                    d->decoration = s.createObject("Icon", o)->addComponent<engine::ui::RawImage>();
                    b = d;
                }
                if (withCheck) b->check = s.createObject("Check", o);
                return b;
            };
            order->mainBubbles = {bubble("MainColor", true, true, 2.0f),
                                  bubble("MainDeco", false, true, 1.5f)};
            // The decoration reminder gets no check mark on purpose, to cover a match that has
            // nothing to show there.
            order->reminderBubbles = {bubble("ReminderColor", true, true, 1.0f),
                                      bubble("ReminderDeco", false, false, 1.0f)};
        });
    }
    BubbleColor* colorBubble(size_t i) const { return order->colorBubbles[i].get(); }
    BubbleDecoration* decoBubble(size_t i) const { return order->decorationBubbles[i].get(); }
    // False for a missing object as well as an inactive one. It looks at the object's own flag and
    // not its parents', so a check mark counts as shown even while its reminder bubble is hidden.
    static bool shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
    ColorTrio* trio(const char* name) {
        return engine::assets::database().load<ColorTrio>(std::string("ColorTrios/") + name);
    }

    OrderManager* order = nullptr;
    std::vector<const engine::Texture2D*> icons;  // flower, star, crown
};

TEST_F(OrderTest, TheWishIsAnyTrioAndAnUnlockedDecorationAndTheBubblesShowIt) {
    std::set<std::string> colours, decorations;
    // Forty seeded starts give repeatable draws, enough for each permitted colour and decoration
    // to come up.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        runtime.random().seed(seed);
        start();
        ASSERT_NE(order->colorTrioOrdered, nullptr);
        ASSERT_NE(order->decorationInfoOrdered, nullptr);
        colours.insert(order->colorTrioOrdered->colorName);
        decorations.insert(order->decorationInfoOrdered->decoName);
        EXPECT_EQ(order->colorOrdered, order->colorTrioOrdered->colorPrincipal);
        EXPECT_EQ(order->decorationOrdered, order->decorationInfoOrdered->iconTexture());
        ASSERT_EQ(order->colorBubbles.size(), 2u);
        ASSERT_EQ(order->decorationBubbles.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(colorBubble(i)->colorImage->color, order->colorOrdered);
            EXPECT_EQ(colorBubble(i)->colorLabel->text, order->colorTrioOrdered->colorName);
            EXPECT_EQ(decoBubble(i)->decoration->renderTexture.get(), order->decorationOrdered);
        }
    }
    EXPECT_EQ(colours, (std::set<std::string>{"Poppy", "01_Green", "Sea"}))
        << "a trio without a name shows its asset's";
    EXPECT_EQ(decorations, (std::set<std::string>{"flower", "star"})) << "the crown is still locked";
}

TEST_F(OrderTest, BubblesHideUntilTheOrderThenPopUpOneAfterTheOtherAndRemindersComeWithTheWashing) {
    start();
    Bubble* first = order->mainBubbles[0].get();
    Bubble* second = order->mainBubbles[1].get();
    EXPECT_EQ(first->originalScale, engine::Vec3(2.0f));
    EXPECT_EQ(second->originalScale, engine::Vec3(1.5f));
    EXPECT_EQ(first->transform().localScale(), engine::Vec3(0.0f));
    // The two groups hide differently: main bubbles stay active at scale 0, ready to grow, while
    // reminders are inactive objects.
    for (const auto& r : order->reminderBubbles) EXPECT_FALSE(r->gameObject().activeSelf());
    EXPECT_FALSE(shown(colorBubble(0)->check));

    advanceTo(Phases::Order);
    // Sixty frames make a second here, so this stops one frame short of the pause's end.
    frames(59);
    EXPECT_EQ(first->transform().localScale(), engine::Vec3(0.0f)) << "a second's pause first";
    // 59 + 31 = 90 frames, or 1.5 s. Less the pause, that is 0.5 s of growth, so the scale is
    // about 2.0 × 0.5 = 1.0; the tolerance absorbs a few frames either way.
    frames(31);  // half a second into the first bubble
    EXPECT_NEAR(first->transform().localScale().x, 2.0f * 0.5f, 0.1f);
    EXPECT_EQ(second->transform().localScale(), engine::Vec3(0.0f));
    // Now at 135 frames, or 2.25 s: the first bubble's second of growth is over and the second
    // bubble is about a quarter of the way through its own.
    frames(45);
    // The last scale set is the curve's value at the last sampled time below 1.
    EXPECT_GT(first->transform().localScale().x, 2.0f * 0.95f);
    EXPECT_LT(first->transform().localScale().x, 2.0f);
    EXPECT_GT(second->transform().localScale().x, 0.0f) << "then the second";
    frames(70);
    EXPECT_GT(second->transform().localScale().x, 1.5f * 0.95f);

    // One bubble of each group is put in the state it should end in, so the washing must set the
    // states outright; toggling them would fail.
    order->mainBubbles[0]->gameObject().setActive(false);  // whatever their state
    order->reminderBubbles[1]->gameObject().setActive(true);
    advanceTo(Phases::Cleaning);
    for (const auto& m : order->mainBubbles) EXPECT_FALSE(m->gameObject().activeSelf());
    for (const auto& r : order->reminderBubbles) EXPECT_TRUE(r->gameObject().activeSelf());
}

TEST_F(OrderTest, TheOrderStartsTheStarsAndEachWishMetAddsOneOnceWithItsChecks) {
    runtime.random().seed(3);
    start();
    manager->currentStars = 0;
    advanceTo(Phases::Order);
    EXPECT_EQ(manager->currentStars, 1);
    const ColorTrio* ordered = order->colorTrioOrdered;
    // Picks a trio sure to differ from the ordered one: red, or green when red was ordered. The
    // comparison is by pointer, so it needs the database to return the same object for the same
    // path.
    const ColorTrio* other = ordered == trio("00_Red") ? trio("01_Green") : trio("00_Red");

    // A wrong colour leaves the star count and the check marks as they were, and doesn't prevent a
    // correct choice afterwards.
    order->ColorSelected(other);
    EXPECT_EQ(manager->currentStars, 1);
    EXPECT_FALSE(order->colorCorrect);
    EXPECT_FALSE(shown(colorBubble(0)->check));
    order->ColorSelected(ordered);
    EXPECT_EQ(manager->currentStars, 2);
    EXPECT_TRUE(order->colorCorrect);
    EXPECT_TRUE(shown(colorBubble(0)->check));
    // A match marks the main and the reminder bubble of that wish, and leaves the other wish
    // unmarked.
    EXPECT_TRUE(shown(colorBubble(1)->check));
    EXPECT_FALSE(shown(decoBubble(0)->check));
    order->ColorSelected(ordered);
    EXPECT_EQ(manager->currentStars, 2) << "a colour counts once";

    // The same picture in another texture object is not the ordered decoration.
    const engine::Texture* wanted = order->decorationOrdered;
    engine::Texture2D lookalike(2, 2);
    order->DecorationSelected(&lookalike);
    // The crown can't be ordered, so the wanted icon is the flower's or the star's, and this
    // passes the other of the two.
    order->DecorationSelected(wanted == icons[0] ? icons[1] : icons[0]);
    EXPECT_EQ(manager->currentStars, 2);
    EXPECT_FALSE(order->decorationCorrect);
    // The second wish takes the count from 2 to 3: one star from the order's phase and one for
    // each wish met.
    order->DecorationSelected(wanted);
    EXPECT_EQ(manager->currentStars, 3);
    EXPECT_TRUE(shown(decoBubble(0)->check));
    EXPECT_FALSE(decoBubble(1)->check) << "a bubble without a check mark has none to show";
}

TEST_F(OrderTest, AtThreeStarsAMatchStillShowsItsChecksAndAnEmptyCatalogueIsSaid) {
    start();
    advanceTo(Phases::Order);
    // The count is set to 3 by hand with no wish met yet, so the match below would make it 4 if
    // nothing held it at 3.
    manager->currentStars = 3;
    order->ColorSelected(order->colorTrioOrdered);
    EXPECT_EQ(manager->currentStars, 3);
    EXPECT_TRUE(shown(colorBubble(1)->check));

    // The catalogue is emptied before the level starts, because the order is drawn during the
    // start.
    ColorTrio::setColorTrios({});
    start();
    EXPECT_EQ(order->colorTrioOrdered, nullptr);
    bool said = false;
    // Once a line has matched, `said` stays true, so the message may stand anywhere in the log.
    for (const engine::LogLine& l : runtime.log().lines())
        said = said || l.text.find("the \"ColorTrios\" catalogue is empty") != std::string::npos;
    EXPECT_TRUE(said);
    // With no order, both sides are null and a bare pointer comparison would call them equal; a
    // null choice must still not count as a match.
    order->ColorSelected(nullptr);
    EXPECT_FALSE(order->colorCorrect);
}

}  // namespace
}  // namespace thimble::testing
