/*
 * Builds the screen where the player picks and unlocks items, as a tree of interface objects sized
 * to the catalogue. The catalogue is counted first, since the numbers of tabs, pages and slots
 * come from it; then the tabs, the category row, the swiped pages and the unlock header are made
 * in turn. Each helper hands its widgets to ItemsPanel, or to a component the panel holds, through
 * their public fields. Tabs, dots and pages are stored in index order, so a position in those
 * lists is also the number in the object's name. No click handler is attached here.
 */
#include "content/scenes/ShopScreen.h"

#include <algorithm>
#include <string>

#include "content/scenes/FlexibleKit.h"
#include "content/scenes/SceneKit.h"
#include "engine/platform/platform.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Toggle.h"
#include "game/economy/CategoryInfo.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/TabInfo.h"
#include "game/ui/CoinsSetter.h"
#include "game/ui/IconSetters.h"
#include "game/ui/OverButton.h"
#include "game/ui/ToggleConstraint.h"
#include "game/ui/shop/CategoryGroup.h"
#include "game/ui/shop/ItemElement.h"
#include "game/ui/shop/ItemsPanel.h"
#include "game/ui/shop/TabButton.h"
#include "game/ui/shop/UnlockModeHeader.h"

namespace thimble::content {

using namespace engine;
using UITools::ButtonMode;
using UITools::FlexibleUIData;

namespace {

constexpr const char* kClose = "Sprites/Icons/close";
constexpr const char* kArrowLeft = "Sprites/Icons/arrow_left";
constexpr const char* kArrowRight = "Sprites/Icons/arrow_right";
constexpr const char* kLock = "Sprites/Icons/padlock";
constexpr const char* kPlay = "Sprites/Icons/play";
constexpr const char* kClock = "Sprites/Icons/clock";
constexpr const char* kKeyEmpty = "Sprites/Icons/key_empty";
constexpr const char* kFrame = "Sprites/UI/frame";
constexpr const char* kSlotFace = "Sprites/UI/slot";

constexpr int kColumns = 3;
constexpr float kSlot = 184.0f;
// Steps run from centre to centre: 212 less the slot's 184 leaves 28 between columns, and 198
// leaves 14 between rows. The selection frame reaches 7 beyond its slot, half of that smaller gap,
// so a larger frame or a smaller step would bring it closer to the next row.
constexpr float kStepX = 212.0f;
constexpr float kStepY = 198.0f;
// The locked look: the item's own picture, faded towards the slot's cream, so it still reads as
// the item it is (with the lock badge over its corner).
const Color kLockedTint{0.80f, 0.76f, 0.74f, 0.55f};

/// A rect that stretches with its parent, kept `left`, `right`, `top` and `bottom` units inside it.
Layout inset(float left, float right, float top, float bottom) {
    // Anchored to all four sides, the rect has a size relative to its parent's, and its centre
    // shifts by half the difference of opposite margins. inset(24, 24, 14, 40) gives an offset of
    // (0, 13) and a size change of (-48, -54), so in a slot of 184 the picture is 136 by 130.
    // Negative margins make the rect larger than its parent.
    return {{0, 0},
            {1, 1},
            {0.5f, 0.5f},
            {(left - right) / 2, (bottom - top) / 2},
            {-(left + right), -(top + bottom)}};
}

// How much the catalogue in the content asks for: tabs, pages (the most categories of a tab) and
// slots a page (the most items of a category, in whole rows).
struct Counts {
    // These are the least the screen is built with, so an empty catalogue still gives one tab and
    // one page of three rows.
    int tabs = 1, pages = 1, slots = kColumns * 3;
};

// Takes the maximum over all tabs, because the same pages serve whichever tab is open. A null tab
// still counts towards the number of tabs but adds no pages or slots. Items are rounded up to
// whole rows: 10 items make (10 + 2) / 3 * 3 = 12 slots, while 9 stay 9.
Counts countsOfCatalogue() {
    Counts n;
    const std::vector<TabInfo*>& tabs = ResourcesManager::tabs();
    n.tabs = std::max<int>(1, static_cast<int>(tabs.size()));
    for (const TabInfo* tab : tabs) {
        if (!tab) continue;
        n.pages = std::max<int>(n.pages, static_cast<int>(tab->categories.size()));
        for (const CategoryInfo* c : tab->categories)
            if (c)
                n.slots = std::max<int>(
                    n.slots, (static_cast<int>(c->items.size()) + kColumns - 1) / kColumns * kColumns);
    }
    return n;
}

// Builds slot i of a page, counted from the left and then downwards, with all its possible parts:
// picture, faded picture, video count, badges and selection frame. The parts are stored on the
// ItemElement, and none is switched off here.
ItemElement* buildSlot(Scene& s, GameObject* page, const std::string& name, int i) {
    // The remainder is taken before the 1 is subtracted, giving -1, 0 or 1, so the three columns
    // stand at -212, 0 and 212. The 1 is the middle column of three and has to change along with
    // kColumns.
    const float x = kStepX * static_cast<float>(i % kColumns - 1);
    // Measured down from the page's top edge to the slot's middle: half a slot and a margin of 8
    // put the first row at -100 and the second at -298. Slot 4 is thus the middle one of the
    // second row, at (0, -298).
    const float y = -kSlot / 2 - 8 - kStepY * static_cast<float>(i / kColumns);
    // A warm cream face; the roulette lights it sunny as it passes.
    ui::Image* back = uiImage(s, name, page, Layout::at(0.5f, 1.0f, {x, y}, {kSlot, kSlot}),
                              ItemElement::kRestColor, kSlotFace);
    back->type = ui::Image::Type::Sliced;
    GameObject* o = &back->gameObject();
    auto* slot = o->addComponent<ItemElement>();
    slot->background = back;
    slot->button = makeButton(*o);
    // The picture leaves a strip along the bottom for a video item's count and bar.
    const Layout picture = inset(24, 24, 14, 40);
    slot->icon = uiImage(s, name + "Icon", o, picture, palette::white, "");
    // Both pictures take the same rect and both keep their aspect, so the faded one stands exactly
    // where the full one does.
    slot->hideIcon = uiImage(s, name + "Hidden", o, picture, kLockedTint, "");
    slot->icon->preserveAspect = slot->hideIcon->preserveAspect = true;

    // Video items: the watched count over a small bar (the bar rides on the count, and hides with
    // it), the lock and the play badge.
    slot->amount =
        uiText(s, name + "Amount", o, Layout::at(0.5f, 0.0f, {0, 36}, {120, 32}), "0/0", 28, palette::white);
    ui::Image* track = uiPanel(s, name + "Track", &slot->amount->gameObject(),
                               Layout::at(0.5f, 0.5f, {0, -24}, {136, 12}), Color{0, 0, 0, 0.35f});
    ui::Image* fill =
        uiImage(s, name + "Fill", &track->gameObject(), Layout::fill(), palette::green, sprites::rounded);
    fill->type = ui::Image::Type::Filled;
    fill->fillMethod = ui::Image::FillMethod::Horizontal;
    slot->fill = fill;
    slot->lockIcon =
        &uiImage(s, name + "Lock", o, Layout::at(0.0f, 1.0f, {30, -30}, {52, 52}), palette::white, kLock)
             ->gameObject();
    slot->buttonAd =
        &uiImage(s, name + "Ad", o, Layout::at(1.0f, 1.0f, {-30, -30}, {52, 52}), palette::white, kPlay)
             ->gameObject();

    // The selection: a frame round the slot and a tick in its corner.
    ui::Image* frame = uiImage(s, name + "Frame", o, inset(-7, -7, -7, -7), palette::coral, kFrame);
    frame->type = ui::Image::Type::Sliced;
    // The tick is a child of the frame, so switching slot->frame shows or hides the whole mark.
    ui::Image* tick = uiImage(s, name + "Tick", &frame->gameObject(),
                              Layout::at(1.0f, 0.0f, {-18, 18}, {50, 50}), palette::green, sprites::circle);
    uiImage(s, name + "TickMark", &tick->gameObject(), inset(8, 8, 8, 8), palette::white, sprites::tick);
    slot->frame = &frame->gameObject();
    return slot;
}

// A page belongs to no particular category. There are as many pages as the largest tab has
// categories, each with room for the largest category, so a smaller category leaves slots over.
CategoryGroup* buildPage(Scene& s, GameObject* content, int p, int slots) {
    const std::string name = "Page" + std::to_string(p);
    // Every page is made with the same full rect; no sideways offset is set here.
    GameObject* o = uiObject(s, name, content, Layout::fill());
    auto* page = o->addComponent<CategoryGroup>();
    page->index = p;
    for (int i = 0; i < slots; ++i)
        page->items.emplace_back(buildSlot(s, o, name + "Slot" + std::to_string(i), i));

    // The clock and both texts hang from this panel, so comingSoon switches the whole notice as
    // one object.
    ui::Image* cover = uiPanel(s, name + "Soon", o, inset(30, 30, 10, 60), Color{1, 1, 1, 0.7f});
    uiImage(s, name + "SoonIcon", &cover->gameObject(), Layout::at(0.5f, 0.5f, {0, 90}, {150, 150}),
            palette::sun, kClock);
    uiText(s, name + "SoonTitle", &cover->gameObject(), Layout::at(0.5f, 0.5f, {0, -40}, {520, 80}),
           "Coming soon", 56, palette::berry);
    uiText(s, name + "SoonText", &cover->gameObject(), Layout::at(0.5f, 0.5f, {0, -110}, {520, 60}),
           "New things are on their way", 34, palette::ink, ui::FontStyle::Normal);
    page->comingSoon = &cover->gameObject();
    return page;
}

// Lays the tabs out in one centred row. The count must be at least 1, since the width is divided
// by it; countsOfCatalogue sees to that.
void buildTabs(Scene& s, GameObject* o, ItemsPanel* panel, int count) {
    const float gap = 12.0f;
    // The row may take 680 units with its gaps. Three tabs could have 218.7 each and are held to
    // 216; four get (680 - 36) / 4 = 161.
    const float width =
        std::min(216.0f, (680.0f - gap * static_cast<float>(count - 1)) / static_cast<float>(count));
    for (int t = 0; t < count; ++t) {
        // Subtracting half of count - 1 centres the row on 0: four tabs of 161 stand at -259.5,
        // -86.5, 86.5 and 259.5, with their outer edges at 340 either side.
        const float x = (width + gap) * (static_cast<float>(t) - static_cast<float>(count - 1) / 2);
        UITools::FlexibleUIButton* b = flexButton(s, "Tab" + std::to_string(t), o,
                                                  Layout::at(0.5f, 1.0f, {x, -196}, {width, 92}), "Tab");
        auto* tab = b->gameObject().addComponent<TabButton>();
        tab->index = t;
        tab->buttonTab = b;
        tab->tabImage = b->image;
        // A button without a text part leaves the tab an empty reference instead of following a
        // null pointer.
        tab->titleLabel = b->buttonText ? b->buttonText->textLabel : Ref<ui::Text>();
        panel->tabs.emplace_back(tab);
    }
}

void buildCategoryRow(Scene& s, GameObject* o, ItemsPanel* panel, int pages) {
    panel->buttonPrev =
        uiIconButton(s, "ButtonPrevCategory", o, Layout::at(0.5f, 1.0f, {-292, -306}, {88, 88}),
                     palette::mint, kArrowLeft);
    panel->buttonNext =
        uiIconButton(s, "ButtonNextCategory", o, Layout::at(0.5f, 1.0f, {292, -306}, {88, 88}), palette::mint,
                     kArrowRight);
    // The title is 460 wide and reaches 230 either side of the middle; the arrows begin at 248, so
    // a wider title would soon run under them.
    panel->indexTitle =
        uiText(s, "CategoryTitle", o, Layout::at(0.5f, 1.0f, {0, -300}, {460, 72}), "", 48, palette::ink);
    for (int p = 0; p < pages; ++p) {
        // Dots stand 30 apart around the middle: three pages give -30, 0 and 30, and a single page
        // gives 0.
        const float x = 30.0f * (static_cast<float>(p) - static_cast<float>(pages - 1) / 2);
        ui::Image* dot = uiImage(s, "Dot" + std::to_string(p), o, Layout::at(0.5f, 1.0f, {x, -360}, {18, 18}),
                                 Color{0.80f, 0.72f, 0.66f, 1}, sprites::circle);
        auto* toggle = dot->gameObject().addComponent<ui::Toggle>();
        // The dot is a toggle for its on and off look alone; a tap on it must not change the page
        // mark.
        toggle->interactable = false;
        toggle->graphic = uiImage(s, "Dot" + std::to_string(p) + "On", &dot->gameObject(), Layout::fill(),
                                  palette::coral, sprites::circle);
        toggle->setIsOnWithoutNotify(false);
        panel->indexPages.emplace_back(toggle);
    }
}

// Four bodies share this one band: random unlock, sold out, chest and video. Each has a root
// object stored in the header, so a single pointer switches a whole body. All four are left
// switched on here and overlap until some are hidden.
UnlockModeHeader* buildHeader(Scene& s, GameObject* o) {
    GameObject* band = uiObject(s, "UnlockModeHeader", o, Layout::at(0.5f, 0.0f, {0, 150}, {680, 220}));
    auto* header = band->addComponent<UnlockModeHeader>();

    // Random unlock: the buy button with its price, and the bonus-coins video beside it.
    GameObject* random = uiObject(s, "HeaderRandom", band, Layout::fill());
    // The caption, coin and price are children of the button, so they move and hide with it.
    UITools::FlexibleUIButton* buy =
        flexButton(s, "ButtonRandomUnlock", random, Layout::at(0.5f, 0.5f, {-110, 0}, {420, 150}), "",
                   FlexibleUIData::ButtonType::Rectangle, ButtonMode::Special);
    outline(*uiText(s, "RandomUnlockCaption", &buy->gameObject(), Layout::at(0.5f, 0.5f, {0, 30}, {380, 56}),
                    "Unlock random", 40, palette::white),
            palette::ink);
    uiImage(s, "RandomUnlockCoin", &buy->gameObject(), Layout::at(0.5f, 0.5f, {-56, -30}, {52, 52}),
            palette::white, sprites::coin)
        ->gameObject()
        .addComponent<CoinIconSetter>();
    header->priceRandomUnlockLabel =
        uiText(s, "RandomUnlockPrice", &buy->gameObject(), Layout::at(0.5f, 0.5f, {30, -30}, {130, 56}), "0",
               44, palette::white, ui::FontStyle::Bold, ui::TextAnchor::MiddleLeft);
    outline(*header->priceRandomUnlockLabel, palette::ink);
    header->buttonRandomUnlock = buy;
    // The two buttons just fill the band of 680: the buy button runs from -320 to 100 and this one
    // from 115 to 335, so widening either means moving the other.
    UITools::FlexibleUIButton* bonus =
        flexButton(s, "ButtonVideoReward", random, Layout::at(0.5f, 0.5f, {225, 0}, {220, 150}), "",
                   FlexibleUIData::ButtonType::Rectangle, ButtonMode::Free);
    uiImage(s, "VideoRewardPlay", &bonus->gameObject(), Layout::at(0.5f, 0.5f, {0, 30}, {58, 58}),
            palette::white, kPlay);
    header->rewardAmountLabel = uiText(s, "VideoRewardAmount", &bonus->gameObject(),
                                       Layout::at(0.5f, 0.5f, {0, -32}, {190, 56}), "+0", 44, palette::white);
    outline(*header->rewardAmountLabel, palette::ink);
    header->buttonVideoReward = bonus;
    header->unlockRandomVideoReward = random;

    // A category with everything won says so where its buy button stood, rather than leave the
    // foot of the screen blank.
    GameObject* owned = uiObject(s, "HeaderSoldOut", band, Layout::fill());
    ui::Image* tick = uiImage(s, "SoldOutTick", owned, Layout::at(0.5f, 0.5f, {0, 44}, {84, 84}),
                              palette::green, sprites::circle);
    uiImage(s, "SoldOutTickMark", &tick->gameObject(), inset(14, 14, 14, 14), palette::white, sprites::tick);
    uiText(s, "SoldOutText", owned, Layout::at(0.5f, 0.5f, {0, -40}, {640, 60}), "All of these are yours", 38,
           palette::ink, ui::FontStyle::Normal);
    header->soldOut = owned;

    // Chests: where these items come from, and the keys that open chests.
    GameObject* chest = uiObject(s, "HeaderChest", band, Layout::fill());
    uiText(s, "ChestHint", chest, Layout::at(0.5f, 0.5f, {0, 50}, {640, 60}), "Win these in chests with keys",
           38, palette::ink, ui::FontStyle::Normal);
    // Three sockets at -100, 0 and 100, stored from left to right, so header->keys[0] is the
    // leftmost.
    for (int k = 0; k < 3; ++k) {
        const std::string name = "HeaderKey" + std::to_string(k);
        ui::Image* slot = uiImage(
            s, name, chest, Layout::at(0.5f, 0.5f, {-100.0f + 100.0f * static_cast<float>(k), -30}, {84, 84}),
            Color{0.62f, 0.42f, 0.29f, 0.35f}, sprites::circle);
        auto* toggle = slot->gameObject().addComponent<ui::Toggle>();
        toggle->interactable = false;
        toggle->setIsOnWithoutNotify(false);
        auto* constraint = slot->gameObject().addComponent<ToggleConstraint>();
        ui::Image* full = uiImage(s, name + "Full", &slot->gameObject(), inset(10, 10, 10, 10),
                                  palette::white, sprites::key);
        full->gameObject().addComponent<KeyIconSetter>();
        // The toggle was set off without notifying, and before the constraint was added, so the
        // matching look is set by hand: full key hidden, empty key showing.
        full->gameObject().setActive(false);
        ui::Image* empty =
            uiImage(s, name + "Empty", &slot->gameObject(), inset(10, 10, 10, 10), palette::white, kKeyEmpty);
        empty->gameObject().addComponent<KeyEmptyIconSetter>();
        // The two pictures go into opposite lists, as they must never show together: the full key
        // goes with the toggle being on, the empty one with it being off.
        constraint->toggleObjects.emplace_back(&full->gameObject());
        constraint->inverseToggleObjects.emplace_back(&empty->gameObject());
        header->keys.emplace_back(toggle);
    }
    header->unlockChest = chest;

    // Video items: a hint that each one unlocks by watching.
    GameObject* video = uiObject(s, "HeaderVideo", band, Layout::fill());
    uiImage(s, "VideoHintPlay", video, Layout::at(0.5f, 0.5f, {0, 40}, {80, 80}), palette::white, kPlay);
    uiText(s, "VideoHint", video, Layout::at(0.5f, 0.5f, {0, -40}, {640, 60}),
           "Tap an item to watch a video for it", 38, palette::ink, ui::FontStyle::Normal);
    header->unlockVideoReward = video;
    return header;
}

}  // namespace

// Reads the catalogue once, so ResourcesManager must have its tabs before this is called;
// categories or items added later get no pages or slots from here.
ItemsPanel* buildShopScreen(Scene& s, GameObject* canvas) {
    const Counts n = countsOfCatalogue();
    // An opaque screen of its own: it takes every touch, and the shop behind stays out of view.
    ui::Image* back = catchesPointer(uiImage(s, "ItemsPanel", canvas, Layout::fill(), palette::cream));
    GameObject* o = &back->gameObject();
    auto* panel = o->addComponent<ItemsPanel>();
    // The screen's rows, in what the notch and the gesture bar leave of it.
    GameObject* rows = uiObject(s, "ShopRows", o, Layout::fill());
    // The rows alone are kept to the safe area. The cream background keeps the full canvas, so no
    // strip of the shop shows beside the notch.
    keepToSafeArea(rows);

    flexText(s, "ShopTitle", rows, Layout::at(0.5f, 1.0f, {10, -82}, {330, 96}), "Customize",
             FlexibleUIData::TextType::Title);
    panel->buttonClose = uiIconButton(s, "ButtonCloseShop", rows,
                                      Layout::at(1.0f, 1.0f, {-72, -82}, {100, 100}), palette::coral, kClose);
    ui::Image* purse =
        uiPanel(s, "ShopCoins", rows, Layout::at(0.0f, 1.0f, {100, -82}, {172, 72}), palette::white);
    uiImage(s, "ShopCoinsIcon", &purse->gameObject(), Layout::at(0.0f, 0.5f, {36, 0}, {52, 52}),
            palette::white, sprites::coin)
        ->gameObject()
        .addComponent<CoinIconSetter>();
    uiText(s, "ShopCoinsLabel", &purse->gameObject(), Layout::at(0.0f, 0.5f, {112, 0}, {104, 56}), "0", 38,
           palette::ink, ui::FontStyle::Bold, ui::TextAnchor::MiddleLeft)
        ->gameObject()
        .addComponent<CoinsSetter>();

    buildTabs(s, rows, panel, n.tabs);
    buildCategoryRow(s, rows, panel, n.pages);

    // The pages: a masked viewport that pages sideways under a swipe.
    ui::Image* viewport =
        catchesPointer(uiImage(s, "ShopPages", rows, inset(0, 0, 392, 282), Color{1, 1, 1, 0}));
    // The viewport's margins clear its neighbours: the page dots end 369 below the top against its
    // 392, and the header ends 260 above the bottom against its 282. Moving either row means
    // changing these margins too. Its image is fully transparent and is there to take touches, so
    // a swipe can also start between slots.
    viewport->gameObject().addComponent<ui::RectMask>();
    auto* view = viewport->gameObject().addComponent<ui::ScrollSnap>();
    GameObject* content = uiObject(s, "ShopPagesContent", &viewport->gameObject(), Layout::fill());
    view->content = &ui::RectTransform::of(*content);
    // The page count is the one buildCategoryRow made the dots from, so categoryGroups and
    // indexPages have the same length and order.
    for (int p = 0; p < n.pages; ++p) panel->categoryGroups.emplace_back(buildPage(s, content, p, n.slots));
    panel->categoryView = view;

    panel->unlockModeHeader = buildHeader(s, rows);
    // Switched off last, once all the panel's parts are in place; whoever opens the screen
    // switches this object on.
    o->setActive(false);
    return panel;
}

}  // namespace thimble::content
