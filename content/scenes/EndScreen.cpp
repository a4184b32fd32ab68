/*
 * Builds the end-of-level screen as one object tree under a shade that catches the pointer, wiring
 * it up as it goes. buildEndScreen makes the shade and the card, and the helpers hang the stars,
 * wishes and unlock boxes on the card, each with the setter component that holds its parts.
 * EndGamePanel, EndScreenFx and EndScreenBindings share several of these objects, so a part that
 * is replaced must be handed again to each of them that holds it. Switching the tree off is the
 * last step before it is returned.
 */
#include "content/scenes/EndScreen.h"

#include <string>

#include "content/scenes/FlexibleKit.h"
#include "content/scenes/Interface.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/ScreenSprites.h"
#include "content/scenes/Wallet.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Toggle.h"
#include "game/ui/CoinsSetter.h"
#include "game/ui/EndGamePanel.h"
#include "game/ui/EndScreenBindings.h"
#include "game/ui/EndScreenFx.h"
#include "game/ui/StarsSetter.h"
#include "game/ui/UnlockItemSetter.h"
#include "game/ui/UnlockProgress.h"
#include "game/ui/WishesSetter.h"

namespace thimble::content {

using namespace engine;
using ui::FontStyle;
using TextType = UITools::FlexibleUIData::TextType;

namespace {

// Where the reward's coin stands on the card, from the screen's centre (canvas units).
constexpr Vec2 kRewardCoinAt{-110, 80};
// The card reaches a little further down than it once did, so that the last button stands inside
// its bottom edge; what it holds came down with it.
constexpr float kCardLower = 25.0f;

/// A skin-faced plain button (the screen's own buttons are toolkit buttons).
ui::Button* faceButton(Scene& s, const std::string& name, GameObject* parent, const Layout& layout,
                       const char* face, const std::string& caption, int size) {
    // The button is made with a white tint, so the face put on afterwards keeps its own drawn
    // colours. The image is used without a check: uiButton has to place it on the button's own
    // object, not on a child.
    ui::Button* b = uiButton(s, name, parent, layout, palette::white, caption, size);
    auto* image = b->gameObject().getComponent<ui::Image>();
    image->sprite = face;
    return b;
}

// Each pass appends star i to setter->stars, setter->endStarsVFX and fx->stars together, so one
// index means the same star in all three lists. Keep the additions in one loop, left to right. The
// sockets stand at x -135, 0 and 135, the middle one larger (140 against 110) and 20 units higher.
GameObject* buildStars(Scene& s, GameObject* card, EndGamePanel*, EndScreenFx* fx) {
    GameObject* row = uiObject(s, "EndStars", card, Layout::at(0.5f, 0.5f, {0, 310}, {420, 150}));
    auto* setter = row->addComponent<StarsSetter>();
    for (int i = 0; i < 3; ++i) {
        const bool middle = i == 1;
        const float size = middle ? 140.0f : 110.0f;
        ui::Image* socket =
            uiImage(s, "EndStar" + std::to_string(i), row,
                    Layout::at(0.5f, 0.5f, {-135.0f + 135.0f * static_cast<float>(i), middle ? 12.0f : -8.0f},
                               {size, size}),
                    Color{0.55f, 0.47f, 0.44f, 0.35f}, sprites::star);
        ui::Image* lit = uiImage(s, "EndStarLit" + std::to_string(i), &socket->gameObject(), Layout::fill(),
                                 palette::white, sprites::star);
        // The toggle serves as a display and takes no taps. Its graphic is the lit star, which
        // fills the dim socket that carries the toggle.
        auto* toggle = socket->gameObject().addComponent<ui::Toggle>();
        toggle->interactable = false;
        toggle->graphic = lit;
        setter->stars.emplace_back(toggle);
        fx->stars.emplace_back(&socket->gameObject());

        // A burst of gold for each star earned, in the scene between the camera and the customer.
        GameObject* burst = s.createObject("EndStarBurst" + std::to_string(i));
        // The burst is a scene object of its own, not a child of the row, so its position is in
        // world units (x -0.55, 0 and 0.55) and switching the screen off does not switch it off.
        // That is why it neither loops nor plays on awake: it has to wait until it is played.
        burst->transform().setPosition({-0.55f + 0.55f * static_cast<float>(i), 2.05f, -2.6f});
        auto* ps = burst->addComponent<ParticleSystem>();
        ps->main().looping = false;
        ps->main().duration = 0.4f;
        ps->main().startLifetime = 0.9f;
        ps->main().startSpeed = 0.9f;
        ps->main().startSize = 0.05f;
        ps->main().startColor = palette::sun;
        ps->main().playOnAwake = false;
        ps->setEmissionRate(60.0f);
        setter->endStarsVFX.emplace_back(ps);
    }
    return row;
}

// Builds one of the two unlock boxes. `current` picks the look: the garment just unlocked gets a
// green tint and no lock, the coming one a peach tint and a visible lock. Icon, name and state are
// left blank here and reached through the returned setter, which sits on the box's own object;
// buildEndScreen relies on that to find the box again.
UnlockItemSetter* buildUnlockBox(Scene& s, const std::string& name, GameObject* card, float x, bool current) {
    ui::Image* box = uiPanel(s, name, card, Layout::at(0.5f, 0.5f, {x, -205}, {286, 264}),
                             current ? Color{0.86f, 0.96f, 0.90f, 1} : Color{0.99f, 0.90f, 0.83f, 1});
    GameObject* o = &box->gameObject();
    auto* setter = o->addComponent<UnlockItemSetter>();
    uiText(s, name + "Heading", o, Layout::at(0.5f, 1.0f, {0, -20}, {266, 34}),
           current ? "NEW GARMENT" : "COMING UP", 28, palette::ink, FontStyle::Normal);
    ui::Image* icon =
        uiImage(s, name + "Icon", o, Layout::at(0.5f, 1.0f, {0, -70}, {64, 64}), palette::white);
    icon->preserveAspect = true;
    setter->icon = icon;
    ui::Image* lock = uiImage(s, name + "Lock", o, Layout::at(0.5f, 1.0f, {32, -92}, {36, 36}),
                              Color{0.45f, 0.38f, 0.36f, 0.9f}, sprites::lock);
    lock->gameObject().setActive(!current);
    setter->lockIcon = lock;
    setter->itemNameLabel =
        uiText(s, name + "Name", o, Layout::at(0.5f, 1.0f, {0, -122}, {266, 34}), "", 32, palette::ink);
    setter->unlockLabel = uiText(s, name + "State", o, Layout::at(0.5f, 1.0f, {0, -154}, {266, 32}), "", 28,
                                 current ? palette::leaf : palette::berry);
    // "NEXT UNLOCK IN 3 LEVELS" takes two lines at a readable size, broken evenly so that no word
    // is left alone on the second.
    setter->nextUnlockLabel = uiText(s, name + "Next", o, Layout::at(0.5f, 0.0f, {0, 36}, {266, 64}), "", 28,
                                     palette::ink, FontStyle::Normal);
    setter->nextUnlockLabel->balanced = true;
    // Progress towards the element: full for the one just unlocked.
    ui::Image* track =
        uiPanel(s, name + "Track", o, Layout::at(0.5f, 0.0f, {0, 80}, {220, 12}), Color{1, 1, 1, 0.9f});
    ui::Image* fill = uiImage(s, name + "Fill", &track->gameObject(), Layout::fill(),
                              current ? palette::green : palette::sun, sprites::rounded);
    // The fill covers the whole track, so progress shows by how much of the image is drawn, not by
    // its width. This needs the Filled type.
    fill->type = ui::Image::Type::Filled;
    auto* progress = o->addComponent<UnlockProgress>();
    progress->fill = fill;
    return setter;
}

// Under the reward: the customer's two wishes, each a line with a tick or a cross.
void buildWishes(Scene& s, GameObject* card) {
    // The rows sit at y -22 and -66, which is 44 apart for a height of 40, so the two of them take
    // up the list's 88 units with a small gap between.
    GameObject* list = uiObject(s, "EndWishes", card, Layout::at(0.5f, 0.5f, {0, -18}, {460, 88}));
    auto* setter = list->addComponent<WishesSetter>();
    for (int i = 0; i < 2; ++i) {
        const std::string name = "EndWish" + std::to_string(i);
        GameObject* row = uiObject(
            s, name, list, Layout::at(0.5f, 1.0f, {0, -22.0f - 44.0f * static_cast<float>(i)}, {460, 40}));
        WishesSetter::Row r;
        for (const bool met : {true, false}) {
            // Tick and cross share one spot at the row's left end and both start switched on. The
            // row keeps both objects, so that one can be shown and the other hidden once the
            // wish's outcome is known.
            ui::Image* disc =
                uiImage(s, name + (met ? "Tick" : "Cross"), row, Layout::at(0.0f, 0.5f, {20, 0}, {38, 38}),
                        met ? palette::green : palette::berry, sprites::circle);
            uiImage(s, name + (met ? "TickMark" : "CrossMark"), &disc->gameObject(),
                    {{0.18f, 0.18f}, {0.82f, 0.82f}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, palette::white,
                    met ? sprites::tick : sprites::close);
            (met ? r.tick : r.cross) = &disc->gameObject();
        }
        // The label stretches with the row but is 52 units narrower and shifted right by half of
        // that. Its right edge therefore stays on the row's edge while its left edge clears the
        // disc: in a 460-unit row the text runs from 52 to 460.
        r.label = uiText(s, name + "Text", row, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {26, 0}, {-52, 0}}, "", 30,
                         palette::ink, FontStyle::Bold, ui::TextAnchor::MiddleLeft);
        setter->rows.push_back(r);
    }
}

}  // namespace

EndGamePanel* buildEndScreen(Scene& s, GameObject* parent) {
    ui::Image* shade = catchesPointer(uiImage(s, "EndPanel", parent, Layout::fill(), palette::shade));
    GameObject* end = &shade->gameObject();
    auto* panel = end->addComponent<EndGamePanel>();
    // The show and the bindings sit on the screen's last object, so that they are enabled after
    // everything else on it (the coin counter among them) and after the settlement.
    GameObject* show = uiObject(s, "EndScreenShow", end, Layout::fill());
    // These two are created early because the parts below are handed to them as they are built;
    // their object is moved to its final place at the end.
    auto* fx = show->addComponent<EndScreenFx>();
    auto* bindings = show->addComponent<EndScreenBindings>();
    fx->panel = panel;
    bindings->panel = panel;

    // Lowering the centre by kCardLower and adding twice that to the height keeps the top edge
    // where it was: centre -45 and height 1140 give 525, just as -20 and 1090 would. The bottom
    // edge drops from -565 to -615. Children are placed from the card's centre, so they all come
    // down by 25; the last button, ending 558 below the centre, stays within the half height of
    // 570.
    ui::Image* cardImage = catchesPointer(
        uiPanel(s, "EndCard", end,
                Layout::at(0.5f, 0.5f, {0, -20 - kCardLower}, {640, 1090 + 2 * kCardLower}), palette::cream));
    GameObject* card = &cardImage->gameObject();
    // The card, its counter and the coins flying between them keep to the safe area together,
    // under the shade that fills the screen.
    keepToSafeArea(card);

    panel->levelNameLabel = uiText(s, "EndLevelName", card, Layout::at(0.5f, 0.5f, {0, 480}, {400, 50}),
                                   "Level 1", 40, palette::ink, FontStyle::Normal);
    GameObject* complete = uiObject(s, "LevelComplete", card, Layout::at(0.5f, 0.5f, {0, 415}, {600, 90}));
    flexText(s, "LevelCompleteTitle", complete, Layout::fill(), "Good as new!", TextType::Title);
    GameObject* completeCoins =
        uiObject(s, "LevelCompleteCoins", card, Layout::at(0.5f, 0.5f, {0, 415}, {600, 90}));
    flexText(s, "LevelCompleteCoinsTitle", completeCoins, Layout::fill(), "Coins earned!", TextType::Title);
    // Both banners occupy the same place, so just one may be on at a time; the plain completion
    // banner is the one that starts on.
    completeCoins->setActive(false);
    panel->levelComplete = complete;
    panel->levelCompleteCoins = completeCoins;

    buildStars(s, card, panel, fx);
    panel->levelProgress = buildLevelStrip(s, card, Layout::at(0.5f, 0.5f, {0, 190}, {460, 100}));

    GameObject* reward = uiObject(s, "EndReward", card, Layout::at(0.5f, 0.5f, {0, 80}, {520, 110}));
    uiImage(s, "EndRewardCoin", reward, Layout::at(0.5f, 0.5f, {kRewardCoinAt.x, 0}, {84, 84}),
            palette::white, sprites::coin);
    panel->rewardLabel = uiText(s, "EndRewardAmount", reward, Layout::at(0.5f, 0.5f, {36, 0}, {210, 96}),
                                "+0", 76, palette::ink);
    ui::Image* badge = uiImage(s, "EndMultiplier", reward, Layout::at(0.5f, 0.5f, {190, 8}, {92, 92}),
                               palette::sun, sprites::circle);
    panel->rewardMultiplierLabel =
        uiText(s, "EndMultiplierLabel", &badge->gameObject(), Layout::fill(), "x2", 40, palette::ink);
    fx->rewardRow = reward;
    buildWishes(s, card);

    // The boxes are 286 wide and centred 152 to either side, which leaves 18 units between them
    // and 25 to each edge of the 640-unit card.
    panel->currentUnlockItem = buildUnlockBox(s, "UnlockCurrent", card, -152, true);
    panel->nextUnlockItem = buildUnlockBox(s, "UnlockNext", card, 152, false);
    bindings->currentBox = &panel->currentUnlockItem->gameObject();
    bindings->nextBox = &panel->nextUnlockItem->gameObject();
    GameObject* note = uiObject(s, "AllUnlocked", card, Layout::at(0.5f, 0.5f, {0, -205}, {560, 200}));
    uiImage(s, "AllUnlockedIcon", note, Layout::at(0.5f, 0.5f, {0, 40}, {96, 96}), palette::white,
            sprites::tick)
        ->gameObject()
        .setActive(false);
    flexText(s, "AllUnlockedText", note, Layout::at(0.5f, 0.5f, {0, -10}, {540, 110}),
             "All garments unlocked!", TextType::Head);
    // The note lies over the same area as the two boxes, so it starts hidden. The bindings hold
    // the note and both boxes, which lets them swap one for the other.
    note->setActive(false);
    bindings->allUnlockedNote = note;

    // The ways on.
    ui::Button* claim = faceButton(s, "ButtonClaim", card, Layout::at(0.5f, 0.5f, {30, -395}, {330, 100}),
                                   "Sprites/UI/button_special", EndScreenBindings::kVideoCaption, 40);
    uiImage(s, "ButtonClaimIcon", &claim->gameObject(), Layout::at(0.0f, 0.5f, {48, 2}, {56, 56}),
            palette::white, sprites::video);
    // The caption is found by name, so this depends on the button's name and on the "Caption"
    // suffix; if either changes, the adjustment is skipped silently and the text runs under the
    // icon. Moving the caption right and narrowing it makes room for the video icon at the
    // button's left end.
    if (GameObject* caption = s.findObject("ButtonClaimCaption")) {
        ui::RectTransform& r = ui::RectTransform::of(*caption);
        r.anchoredPosition.x = 34;
        r.sizeDelta.x -= 72;
    }
    panel->buttonVideoReward = claim;
    bindings->claimButton = claim;
    // Takes the Text found beneath the button, which is its caption, since the icon added above is
    // an Image. Another label inside this button could be picked up instead.
    bindings->claimCaption = claim->gameObject().getComponentInChildren<ui::Text>();
    ui::Button* next =
        faceButton(s, "ButtonNextCustomer", card, Layout::at(0.5f, 0.5f, {0, -502}, {440, 112}),
                   "Sprites/UI/button_default", "Next customer", 46);
    panel->buttonNoThanks = next;
    bindings->nextButton = next;

    // The chest and gift screens' doors, shown on the levels that offer them.
    ui::Button* chests =
        faceButton(s, "ButtonOpenChests", card, Layout::at(0.5f, 0.5f, {-240, -395}, {104, 104}),
                   "Sprites/UI/round_free", "", 20);
    uiImage(s, "ButtonOpenChestsIcon", &chests->gameObject(), Layout::at(0.5f, 0.5f, {0, 4}, {70, 70}),
            palette::white, sprites::chestClosed);
    // Both doors start hidden. Their places beside the claim button are kept free: the chests end
    // at x -188, the claim button spans -135 to 195 and the gift starts at 196, so widening the
    // claim button would make it overlap the gift.
    chests->gameObject().setActive(false);
    bindings->chestButton = chests;
    ui::Button* gift = faceButton(s, "ButtonOpenGift", card, Layout::at(0.5f, 0.5f, {248, -395}, {104, 104}),
                                  "Sprites/UI/round_free", "", 20);
    uiImage(s, "ButtonOpenGiftIcon", &gift->gameObject(), Layout::at(0.5f, 0.5f, {0, 4}, {70, 70}),
            palette::white, sprites::gift);
    gift->gameObject().setActive(false);
    bindings->giftButton = gift;

    // The coin counter where the menu has it, and the coins that fly into its coin.
    CoinsSetter* counter = buildCoinCounter(s, "EndCoins", end, coinCounterCorner());
    fx->counter = counter->label;
    // The pill is taken to be the parent of the object that carries the CoinsSetter, and the coin
    // icon below is looked up among the pill's children by name. A change to the hierarchy in
    // buildCoinCounter has to be matched here.
    fx->counterPill = &counter->transform().parent()->gameObject();
    keepToSafeArea(fx->counterPill.get());
    if (engine::Transform* icon = fx->counterPill->transform().find("EndCoinsIcon"))
        fx->landing = &icon->gameObject();
    fx->from = kRewardCoinAt + Vec2(0, 20 - kCardLower);
    for (int i = 0; i < 8; ++i) {
        // fx->from has to be set before this loop, because all eight coins start stacked on it.
        // They are children of the screen, not of the card, so their positions count from the
        // screen's centre.
        ui::Image* coin = uiImage(s, "FlyingCoin" + std::to_string(i), end,
                                  Layout::at(0.5f, 0.5f, fx->from, {56, 56}), palette::white, sprites::coin);
        keepToSafeArea(&coin->gameObject());
        coin->gameObject().setActive(false);
        fx->coins.emplace_back(coin);
    }

    // Last among the screen's objects (see above).
    show->transform().setParent(nullptr, false);
    // Having been detached first, the object is added anew behind its siblings, where setting the
    // parent it already had might leave it in place. Objects added to the screen later in this
    // function must go above this step.
    show->transform().setParent(&end->transform(), false);
    end->setActive(false);
    return panel;
}

}  // namespace thimble::content
