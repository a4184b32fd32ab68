/*
 * Builds two hidden overlay screens out of the shared UI kits, one with a grid of chests and one
 * with a single gift chest. Both start from the same shade and card, and take their chest, video
 * button and refusal button from the same helpers. Each panel component sits on the shade, which
 * is the root of its screen, and is handed pointers to the widgets it will drive. Nothing here
 * handles a tap or pays out a prize; the code lays out objects, wires those pointers and switches
 * the root off last.
 */
#include "content/scenes/ChestScreens.h"

#include <string>

#include "content/scenes/FlexibleKit.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/ScreenSprites.h"
#include "content/scenes/Wallet.h"
#include "game/ui/ChestItem.h"
#include "game/ui/ChestPanel.h"
#include "game/ui/CoinsSetter.h"
#include "game/ui/GiftPanel.h"
#include "game/ui/OverButton.h"

namespace thimble::content {

using namespace engine;
using UITools::ButtonMode;
using TextType = UITools::FlexibleUIData::TextType;
using ui::FontStyle;

namespace {

/// A full-screen shade that takes every touch, with a card on it.
GameObject* screenCard(Scene& s, const std::string& name, GameObject* canvas, GameObject** root,
                       float height) {
    ui::Image* shade = catchesPointer(uiImage(s, name, canvas, Layout::fill(), palette::shade));
    *root = &shade->gameObject();
    // The root has to be set before this point, because the card is made its child. The caller
    // gets both: the card to lay content on, the root to hold the panel component and to be
    // switched on and off.
    ui::Image* card = catchesPointer(
        uiPanel(s, name + "Card", *root, Layout::at(0.5f, 0.5f, {0, -10}, {640, height}), palette::cream));
    keepToSafeArea(&card->gameObject());  // centred in what the notch leaves, under the full-screen shade
    return &card->gameObject();
}

// The y offset is measured from the middle of the card, so it has to suit the card's height: -470
// on the 1080 high chest card, whose lower edge is at -540, and -325 on the 860 high gift card,
// whose edge is at -430.
ui::Button* noThanks(Scene& s, const std::string& name, GameObject* card, float y) {
    ui::Button* b =
        uiButton(s, name, card, Layout::at(0.5f, 0.5f, {0, y}, {300, 84}), palette::white, "No thanks", 34);
    // Relies on uiButton putting an Image on the button's own object; the result is used without a
    // check.
    b->gameObject().getComponent<ui::Image>()->sprite = "Sprites/UI/button_cancel";
    return b;
}

UITools::FlexibleUIButton* videoButton(Scene& s, const std::string& name, GameObject* card, float y,
                                       const std::string& caption) {
    UITools::FlexibleUIButton* b =
        flexButton(s, name, card, Layout::at(0.5f, 0.5f, {0, y}, {420, 112}), caption,
                   UITools::FlexibleUIData::ButtonType::Rectangle, ButtonMode::Special);
    // The caption makes room for the video mark.
    ui::RectTransform::of(b->buttonText->gameObject()).anchoredPosition = {30, 4};
    // Anchored to the button's left edge, not its middle, so the mark keeps its place there if the
    // button's width changes.
    uiImage(s, name + "Icon", &b->gameObject(), Layout::at(0.0f, 0.5f, {56, 2}, {60, 60}), palette::white,
            sprites::video);
    return b;
}

// Every inner part is scaled from the layout's width, so the layout must carry a real size, and a
// square one to keep the proportions. At 128 the glow is 147.2 wide, the coin 43.5 and the
// amount's font 38, cut down from 38.4; the gift chest passes 260 and gets the same picture
// larger.
ChestItem* buildChest(Scene& s, const std::string& name, GameObject* parent, const Layout& layout, int id) {
    GameObject* o = uiObject(s, name, parent, layout);
    const float size = layout.size.x;
    ui::Image* radial =
        uiImage(s, name + "Radial", o, Layout::at(0.5f, 0.5f, {0, 0}, {size * 1.15f, size * 1.15f}),
                Color{1.0f, 0.80f, 0.30f, 0.55f}, sprites::circle);
    ui::Image* icon = uiImage(s, name + "Icon", o, Layout::fill(), palette::white, sprites::chestClosed);
    auto* chest = o->addComponent<ChestItem>();
    chest->id = id;
    chest->chestIcon = icon;
    // The button goes on the icon, which fills the chest's rectangle, so the wider glow adds
    // nothing to the button's own rectangle.
    auto* button = makeButton(icon->gameObject());
    chest->openButton = button;
    chest->radial = &radial->gameObject();

    GameObject* coins =
        uiObject(s, name + "Coins", o, Layout::at(0.5f, 0.5f, {0, -size * 0.12f}, {size, size * 0.42f}));
    // The prize shows on a plate in front of the open chest.
    uiPanel(s, name + "CoinsPlate", coins, Layout::fill(), Color{1, 1, 1, 0.92f});
    uiImage(s, name + "CoinIcon", coins,
            Layout::at(0.5f, 0.5f, {-size * 0.24f, 0}, {size * 0.34f, size * 0.34f}), palette::white,
            sprites::coin);
    chest->coinsAmount = uiText(s, name + "Amount", coins,
                                Layout::at(0.5f, 0.5f, {size * 0.14f, 0}, {size * 0.6f, size * 0.36f}), "0",
                                static_cast<int>(size * 0.3f), palette::ink);
    chest->coins = coins;
    GameObject* item = uiObject(s, name + "Item", o,
                                Layout::at(0.5f, 0.5f, {0, -size * 0.05f}, {size * 0.62f, size * 0.62f}));
    uiImage(s, name + "ItemPlate", item, Layout::fill(), Color{1, 1, 1, 0.92f}, sprites::circle);
    ui::Image* itemIcon = uiImage(s, name + "ItemIcon", item, Layout::fill(), palette::white);
    itemIcon->preserveAspect = true;
    chest->itemIcon = itemIcon;
    chest->item = item;
    // A new chest shows just its closed icon. Coins and item overlap in the middle, so they are
    // separate objects that can be shown one without the other.
    radial->gameObject().setActive(false);
    coins->setActive(false);
    item->setActive(false);
    return chest;
}

ChestPanel* buildChestPanel(Scene& s, GameObject* canvas) {
    GameObject* root = nullptr;
    GameObject* card = screenCard(s, "ChestPanel", canvas, &root, 1080);
    auto* panel = root->addComponent<ChestPanel>();
    flexText(s, "ChestTitle", card, Layout::at(0.5f, 0.5f, {0, 470}, {600, 90}), "Open chests",
             TextType::Title);
    flexText(s, "ChestHint", card, Layout::at(0.5f, 0.5f, {0, 405}, {560, 44}), "One key opens one chest",
             TextType::Body);
    buildKeySlots(s, "ChestKeys", card, Layout::at(0.5f, 0.5f, {0, 330}, {300, 78}));

    // The best prize on offer.
    ui::Image* best = uiPanel(s, "ChestBest", card, Layout::at(0.5f, 0.5f, {0, 215}, {360, 112}),
                              Color{1, 0.93f, 0.75f, 1});
    uiText(s, "ChestBestLabel", &best->gameObject(), Layout::at(0.0f, 0.5f, {96, 0}, {150, 40}), "BEST PRIZE",
           28, palette::berry);
    GameObject* bestItem =
        uiObject(s, "ChestBestItem", &best->gameObject(), Layout::at(1.0f, 0.5f, {-86, 0}, {90, 90}));
    ui::Image* bestIcon = uiImage(s, "ChestBestIcon", bestItem, Layout::fill(), palette::white);
    bestIcon->preserveAspect = true;
    // Shares the right end of the plate with the item above, so the panel holds a pointer to each
    // and can show either.
    GameObject* bestCoins =
        uiObject(s, "ChestBestCoins", &best->gameObject(), Layout::at(1.0f, 0.5f, {-96, 0}, {170, 90}));
    uiImage(s, "ChestBestCoinIcon", bestCoins, Layout::at(0.0f, 0.5f, {30, 0}, {56, 56}), palette::white,
            sprites::coin);
    panel->bestRewardCoinsAmount = uiText(s, "ChestBestAmount", bestCoins,
                                          Layout::at(0.5f, 0.5f, {28, 0}, {110, 60}), "0", 44, palette::ink);
    panel->bestRewardItem = bestItem;
    panel->bestRewardIcon = bestIcon;
    panel->bestRewardCoins = bestCoins;

    GameObject* grid = uiObject(s, "ChestGrid", card, Layout::at(0.5f, 0.5f, {0, -70}, {560, 440}));
    for (int i = 0; i < 9; ++i) {
        // Fills row by row from the top left: chest 0 is at (-185, 140), chest 4 at (0, -10) and
        // chest 8 at (185, -160), the 10 being taken off below. Rows are 150 apart, so glows 147.2
        // high just clear each other.
        const float x = -185.0f + 185.0f * static_cast<float>(i % 3);
        const float y = 150.0f - 150.0f * static_cast<float>(i / 3);
        // The id equals the chest's index in chestItems, 0 to 8, so the two must stay in step.
        panel->chestItems.emplace_back(buildChest(s, "Chest" + std::to_string(i), grid,
                                                  Layout::at(0.5f, 0.5f, {x, y - 10}, {128, 128}), i));
    }
    panel->videoRewardButton = videoButton(s, "ButtonGetKeys", card, -355, "Get 3 keys");
    panel->noThanksButton = noThanks(s, "ChestNoThanks", card, -470);
    // Made under the root and not the card, so it is placed against the screen's corner yet still
    // hides with the panel.
    CoinsSetter* coins = buildCoinCounter(s, "ChestCoins", root, coinCounterCorner());
    keepToSafeArea(&coins->transform().parent()->gameObject());  // the counter's pill, where the menu has it
    // Switching off the root hides shade, card and counter together, so a closed screen leaves no
    // shade behind to take touches.
    root->setActive(false);
    return panel;
}

GiftPanel* buildGiftPanel(Scene& s, GameObject* canvas) {
    GameObject* root = nullptr;
    GameObject* card = screenCard(s, "GiftPanel", canvas, &root, 860);
    auto* panel = root->addComponent<GiftPanel>();
    flexText(s, "GiftTitle", card, Layout::at(0.5f, 0.5f, {0, 350}, {600, 90}), "A gift for you",
             TextType::Title);
    flexText(s, "GiftHint", card, Layout::at(0.5f, 0.5f, {0, 285}, {560, 44}), "Watch a video to open it",
             TextType::Body);
    // The id -1 lies outside the grid's 0 to 8, so it can't be mistaken for one of those chests.
    panel->chest = buildChest(s, "GiftChest", card, Layout::at(0.5f, 0.5f, {0, 40}, {260, 260}), -1);
    panel->buttonVideoReward = videoButton(s, "ButtonOpenGiftVideo", card, -200, "Open it");
    panel->buttonNoThanks = noThanks(s, "GiftNoThanks", card, -325);
    CoinsSetter* coins = buildCoinCounter(s, "GiftCoins", root, coinCounterCorner());
    keepToSafeArea(&coins->transform().parent()->gameObject());  // the counter's pill, where the menu has it
    root->setActive(false);
    return panel;
}

}  // namespace

ChestScreens buildChestScreens(Scene& s, GameObject* canvas) {
    // The order follows the fields of ChestScreens, and a braced list is evaluated left to right,
    // so the chest panel is added to the canvas before the gift panel.
    return {buildChestPanel(s, canvas), buildGiftPanel(s, canvas)};
}

}  // namespace thimble::content
