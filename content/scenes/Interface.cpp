#include "content/scenes/Interface.h"

#include "content/scenes/ChestScreens.h"
#include "content/scenes/EndScreen.h"
#include "content/scenes/OrderBubbles.h"
#include "content/scenes/PriceTag.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/SettingsScreen.h"
#include "content/scenes/ShopScreen.h"
#include "content/scenes/Wallet.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/levelflow/ActiveManager.h"
#include "game/levelflow/FadeManager.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/OrderManager.h"
#include "game/levelflow/PhasePlace.h"
#include "game/levelflow/TextDisplay.h"
#include "game/ui/BackRouter.h"
#include "game/ui/ChestPanel.h"
#include "game/ui/EndGamePanel.h"
#include "game/ui/FillBar.h"
#include "game/ui/FollowScale.h"
#include "game/ui/FullBarCelebration.h"
#include "game/ui/GiftPanel.h"
#include "game/ui/InGamePanel.h"
#include "game/ui/InGamePanels.h"
#include "game/ui/LevelItem.h"
#include "game/ui/LevelProgressSetter.h"
#include "game/ui/MainPanel.h"
#include "game/ui/PanelsManager.h"
#include "game/ui/SettingsPanel.h"
#include "game/ui/StarMark.h"
#include "game/ui/shop/ItemsPanel.h"

namespace thimble::content {

using namespace engine;
using ui::FontStyle;
using ui::TextAnchor;

namespace {

InGamePanel* buildStrip(Scene& s, GameObject* canvas, GameObject** replayParent) {
    GameObject* o = uiObject(s, "InGamePanel", canvas, Layout::fill());
    keepToSafeArea(o);  // the level's top row: nothing on it fills the screen
    auto* strip = o->addComponent<InGamePanel>();
    // Over the scene itself: ringed in cream so it reads whatever the camera shows behind it.
    strip->levelNameLabel =
        uiText(s, "LevelName", o, Layout::at(0.5f, 1.0f, {0, -64}, {400, 64}), "Level 1", 44, palette::ink);
    outline(*strip->levelNameLabel, palette::cream, 4.0f);
    ui::Image* track = catchesPointer(
        uiPanel(s, "LevelProgress", o, Layout::at(0.5f, 1.0f, {0, -116}, {360, 24}), Color{1, 1, 1, 0.85f}));
    auto* slider = track->gameObject().addComponent<ui::Slider>();
    slider->interactable = false;
    ui::Image* fill = uiPanel(s, "LevelProgressFill", &track->gameObject(), Layout::fill(), palette::coral);
    slider->fillRect = &ui::RectTransform::of(fill->gameObject());
    strip->inGameProgress = slider;
    buildCashDisplay(s, o, Layout::at(1.0f, 1.0f, {-118, -70}, {196, 56}));
    *replayParent = o;    // Replay shows with the strip, not over the menu
    o->setActive(false);  // shown by Start
    return strip;
}

InGamePanels* buildHud(Scene& s, GameObject* canvas, GameObject* replayParent) {
    GameObject* o = uiObject(s, "InGamePanels", canvas, Layout::fill());
    auto* hud = o->addComponent<InGamePanels>();

    // Narrow enough to leave room at its ends for the order's reminder cards.
    GameObject* barGroup = uiObject(s, "FillBarGroup", o, Layout::at(0.5f, 1.0f, {-6, -188}, {372, 46}));
    keepToSafeArea(barGroup);  // the rows, not the end screen's shade beside them
    auto* group = barGroup->addComponent<ui::CanvasGroup>();
    group->blocksRaycasts = false;
    uiPanel(s, "FillBarBack", barGroup, Layout::fill(), Color{1, 1, 1, 0.92f});
    ui::Image* bar = uiImage(s, "FillBar", barGroup, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-12, -12}},
                             palette::green, sprites::rounded);
    bar->type = ui::Image::Type::Filled;
    bar->fillMethod = ui::Image::FillMethod::Horizontal;
    bar->setFillAmount(0.0f);
    hud->fillBarGroup = group;
    hud->fillBar = bar;
    // Where the star is earned: the bar's end.
    auto* starMark = barGroup->addComponent<StarMark>();
    starMark->star = uiImage(s, "BarStar", barGroup, Layout::at(1.0f, 0.5f, {6, 0}, {70, 70}), palette::white,
                             sprites::star);
    // Under the prompt's place.
    ui::Image* tipBack = uiPanel(s, "StarTip", o, Layout::at(0.5f, 1.0f, {0, -384}, {400, 64}), palette::ink);
    keepToSafeArea(&tipBack->gameObject());
    starMark->tip = uiText(s, "StarTipText", &tipBack->gameObject(), Layout::fill(), "", 36, palette::white);
    starMark->tipPanel = &tipBack->gameObject();
    // When the bar fills: it swells, and stars fly out from its end.
    auto* celebration = barGroup->addComponent<FullBarCelebration>();
    celebration->bar = barGroup;
    for (int k = 0; k < 8; ++k) {
        ui::Image* spark = uiImage(s, "BarBurst" + std::to_string(k), barGroup,
                                   Layout::at(1.0f, 0.5f, {6, 0}, {38, 38}), palette::sun, sprites::star);
        spark->gameObject().setActive(false);
        celebration->burst.emplace_back(spark);
    }

    ui::Button* done = uiButton(s, "ButtonDone", o, Layout::at(0.5f, 0.0f, {0, 190}, {320, 124}),
                                palette::green, "Done", 56);
    done->gameObject().setActive(false);
    keepToSafeArea(&done->gameObject());
    // While dyeing, beside the tank above the colours rather than over the garment dipped in it.
    auto* besideTank = done->gameObject().addComponent<PhasePlace>();
    besideTank->phase = Phases::Cleaning;
    besideTank->anchor = {1.0f, 0.0f};
    besideTank->position = {-92, 240};
    besideTank->size = {148, 112};
    hud->buttonDone = done;
    hud->buttonReplay =
        uiIconButton(s, "ButtonReplay", replayParent, Layout::at(0.0f, 1.0f, {70, -70}, {88, 88}),
                     Color{0.45f, 0.35f, 0.32f, 0.8f}, sprites::replay);

    hud->endPanel = &buildEndScreen(s, o)->gameObject();
    return hud;
}

TextDisplay* buildPrompt(Scene& s, GameObject* canvas) {
    GameObject* o = uiObject(s, "Prompt", canvas, Layout::fill());
    auto* prompt = o->addComponent<TextDisplay>();
    // A backing card behind the words, so they read over whatever the station shows; it grows and
    // shrinks with them.
    // Just under the phase bar and its star (the bar's foot is 235 below the top), over the
    // station's backdrop rather than its props; the words stay inside the card (one line, or two
    // at the smallest size). Narrow enough that its overshoot stays on the narrowest canvas.
    const Layout at = Layout::at(0.5f, 1.0f, {0, -292}, {640, 92});
    // Opaque: what the station shows behind it must not show through the words.
    ui::Image* back = uiPanel(s, "PromptBack", o, at, Color{1.0f, 0.97f, 0.92f, 1.0f});
    back->transform().setLocalScale(Vec3(0.0f));
    ui::Text* text =
        uiText(s, "PromptText", o, {at.anchorMin, at.anchorMax, at.pivot, at.position, {610, 84}}, "", 48,
               palette::ink);
    back->gameObject().addComponent<FollowScale>()->source = &text->gameObject();
    text->gameObject().transform().setLocalScale(Vec3(0.0f));
    prompt->canvasText = text;
    // Pops in with a little overshoot (the card then 691 wide, inside 720), holds, and shrinks
    // away; it is gone a little before the end, so the last frames of a prompt leave nothing
    // behind whatever the frame time. A prompt that waits for the player holds at full size.
    prompt->animCurve = AnimationCurve({{0.0f, 0.0f, 0.0f, 9.0f},
                                        {0.12f, 1.08f, 0.0f, 0.0f},
                                        {0.22f, 1.0f, 0.0f, 0.0f},
                                        {0.80f, 1.0f, 0.0f, 0.0f},
                                        {0.95f, 0.0f, -7.0f, 0.0f},
                                        {1.0f, 0.0f, 0.0f, 0.0f}});
    prompt->time = 2.2f;
    prompt->holdUntil = 0.80f;
    return prompt;
}

LevelItem* buildSlot(Scene& s, GameObject* strip, int i) {
    ui::Image* ring = uiImage(s, "Slot" + std::to_string(i), strip,
                              Layout::at(0.5f, 0.5f, {-165.0f + 110.0f * static_cast<float>(i), 0}, {84, 84}),
                              palette::white, sprites::circle);
    GameObject* o = &ring->gameObject();
    auto* item = o->addComponent<LevelItem>();
    auto* toggle = o->addComponent<ui::Toggle>();
    item->toggle = toggle;
    ui::Image* tick =
        uiImage(s, "Tick", o, Layout::at(0.5f, 0.5f, {0, 0}, {70, 70}), palette::green, sprites::circle);
    uiImage(s, "TickMark", &tick->gameObject(), Layout::at(0.5f, 0.5f, {0, 0}, {48, 48}), palette::white,
            sprites::tick);
    item->tick = &tick->gameObject();
    ui::Image* key =
        uiImage(s, "Key", o, Layout::at(0.5f, 0.5f, {28, -28}, {48, 48}), palette::white, sprites::key);
    item->key = &key->gameObject();
    ui::Image* coin =
        uiImage(s, "Coin", o, Layout::at(0.5f, 0.5f, {28, -28}, {48, 48}), palette::white, sprites::coin);
    item->coin = &coin->gameObject();
    return item;
}

}  // namespace

LevelProgressSetter* buildLevelStrip(Scene& s, GameObject* parent, const Layout& layout) {
    GameObject* strip = uiObject(s, "LevelProgress", parent, layout);
    uiPanel(s, "StripLine", strip, Layout::at(0.5f, 0.5f, {0, 0}, {340, 12}), Color{0.85f, 0.75f, 0.68f, 1});
    auto* progress = strip->addComponent<LevelProgressSetter>();
    for (int i = 0; i < 4; ++i) progress->levelSlots.emplace_back(buildSlot(s, strip, i));
    return progress;
}

namespace {

MainPanel* buildMainMenu(Scene& s, GameObject* canvas, TextDisplay* prompt) {
    GameObject* o = uiObject(s, "MainPanel", canvas, Layout::fill());
    keepToSafeArea(o);  // the card and the buttons; the menu has no background of its own
    auto* menu = o->addComponent<MainPanel>();
    // An opaque card the size of what it holds, below the coin counter, on every screen shape.
    ui::Image* backdrop = uiImage(s, "Backdrop", o, Layout::at(0.5f, 1.0f, {0, -302}, {650, 410}),
                                  Color{1.0f, 0.97f, 0.92f, 1.0f}, sprites::soft);
    backdrop->type = ui::Image::Type::Sliced;
    uiText(s, "Title", o, Layout::at(0.5f, 1.0f, {0, -180}, {620, 140}), "Thimble", 120, palette::berry);
    uiText(s, "Tagline", o, Layout::at(0.5f, 1.0f, {0, -268}, {620, 56}), "mend - wash - iron - style", 32,
           palette::ink, FontStyle::Normal);
    menu->levelNameLabel =
        uiText(s, "LevelName", o, Layout::at(0.5f, 1.0f, {0, -348}, {400, 70}), "Level 1", 52, palette::ink);

    menu->levelProgress = buildLevelStrip(s, o, Layout::at(0.5f, 1.0f, {0, -436}, {460, 100}));
    buildCoinCounter(s, "MenuCoins", o, coinCounterCorner());

    ui::Button* start = uiButton(s, "ButtonStart", o, Layout::at(0.5f, 0.0f, {0, 296}, {440, 128}),
                                 palette::coral, "Start", 72);
    ui::Button* customize = uiButton(s, "ButtonCustomize", o, Layout::at(0.5f, 0.0f, {-150, 150}, {270, 96}),
                                     palette::mint, "Customize", 38);
    ui::Button* settings = uiButton(s, "ButtonSettings", o, Layout::at(0.5f, 0.0f, {150, 150}, {270, 96}),
                                    palette::sky, "Settings", 38);
    menu->buttonStart = start;
    menu->buttonCustomize = customize;
    menu->buttonSettings = settings;

    // The hint: a small pointing hand that sits beside whichever button it points at.
    menu->handPositionStart =
        uiObject(s, "HandAnchorStart", &start->gameObject(), Layout::at(1.0f, 0.0f, {-30, 10}, {1, 1}));
    menu->handPositionCustomize = uiObject(s, "HandAnchorCustomize", &customize->gameObject(),
                                           Layout::at(1.0f, 0.0f, {-20, 10}, {1, 1}));
    ui::Image* hand =
        uiImage(s, "Hand", o, Layout::at(0.5f, 0.5f, {20, -30}, {100, 100}), palette::white, sprites::hand);
    menu->handIcon = &hand->gameObject();
    menu->textDisplay = prompt;
    return menu;
}

}  // namespace

Interface buildInterface(Scene& s) {
    Interface ui;
    ui.canvas = s.createObject("Canvas");
    // The layout is made for 720 x 1280 and kept whole on every phone and tablet shape.
    ui.canvas->addComponent<ui::Canvas>()->expand = true;
    GameObject* replayParent = nullptr;
    ui.strip = buildStrip(s, ui.canvas, &replayParent);
    buildPriceTag(s, ui.canvas, {0.55f, 1.9f, 2.5f});  // under the HUD, so the end screen covers it
    OrderManager* order = buildOrderBubbles(s, ui.canvas);
    // At the end the customer is back and the end screen names both wishes: the reminders go.
    auto* reminders = s.createObject("RemindersAway")->addComponent<ActiveManager>();
    PhaseActiveObjects& away = reminders->phaseActiveObjects.emplace_back();
    away.phase = "End";
    away.rule = ActiveManager::Rule::OffFrom;
    for (const auto& b : order->reminderBubbles) away.elements.emplace_back(&b->gameObject());
    ui.hud = buildHud(s, ui.canvas, replayParent);
    ui.prompt = buildPrompt(s, ui.canvas);
    ui.mainMenu = buildMainMenu(s, ui.canvas, ui.prompt);
    SettingsPanel* settings = buildSettingsScreen(s, ui.canvas, &ui.mainMenu->buttonSettings->gameObject());
    ItemsPanel* shop = buildShopScreen(s, ui.canvas);
    const ChestScreens rewards = buildChestScreens(s, ui.canvas);

    ui::Image* fade = uiImage(s, "Fade", ui.canvas, Layout::fill(), Color{0, 0, 0, 0});
    fade->gameObject().addComponent<FadeManager>();

    auto* registry = ui.canvas->addComponent<PanelsManager>();
    registry->inGamePanel = ui.strip;
    registry->mainPanel = ui.mainMenu;
    registry->settingsPanel = settings;
    registry->itemsPanel = shop;
    registry->endGamePanel = ui.hud->endPanel->getComponent<EndGamePanel>();
    registry->chestPanel = rewards.chests;
    registry->giftPanel = rewards.gift;
    registry->orderManager = order;

    // Back closes the screen in front; they are listed in the order they are drawn.
    auto* back = ui.canvas->addComponent<BackRouter>();
    back->screens = {{&settings->gameObject(), settings->closeButton},
                     {&shop->gameObject(), shop->buttonClose},
                     {&rewards.chests->gameObject(), rewards.chests->noThanksButton},
                     {&rewards.gift->gameObject(), rewards.gift->buttonNoThanks}};
    return ui;
}

}  // namespace thimble::content
