#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;
using uitest::ClickProbe;
using uitest::DragProbe;
using uitest::TapProbe;
using uitest::UiFixture;

TEST_F(UiFixture, RaycastFindsTheTopmostElementThatTakesThePointer) {
    // Two overlapping panels; the later sibling is drawn (and hit) on top, a child above its parent.
    GameObject* a = box("a", nullptr, 0, 0, 200, 200);
    GameObject* b = box("b", nullptr, 100, 0, 200, 200);
    GameObject* bChild = box("bChild", b, 0, 0, 50, 50);
    const Vec2 overlap{150, 100}, onlyA{50, 100}, onChild{120, 20};

    EXPECT_EQ(events.raycast(overlap), b);
    EXPECT_EQ(events.raycast(onlyA), a);
    EXPECT_EQ(events.raycast(onChild), bChild);
    EXPECT_EQ(events.raycast({600, 600}), nullptr);

    b->getComponent<Image>()->raycastTarget = false;  // b lets the pointer through; its child does not
    EXPECT_EQ(events.raycast(overlap), a);
    EXPECT_EQ(events.raycast(onChild), bChild);
    b->getComponent<Image>()->raycastTarget = true;

    auto* group = b->addComponent<CanvasGroup>();
    group->blocksRaycasts = false;  // the whole subtree
    EXPECT_EQ(events.raycast(overlap), a);
    EXPECT_EQ(events.raycast(onChild), a);
    group->blocksRaycasts = true;
    group->setAlpha(0.0f);  // invisible but still there for the pointer
    EXPECT_EQ(events.raycast(overlap), b);

    b->setActive(false);
    EXPECT_EQ(events.raycast(overlap), a);
    EXPECT_EQ(events.raycast(onChild), a);
    b->setActive(true);
    b->getComponent<Image>()->setEnabled(false);
    EXPECT_EQ(events.raycast(overlap), a);
    EXPECT_EQ(events.raycast(onChild), bChild);
}

TEST_F(UiFixture, CanvasesStackBySortOrderAndMasksClipThePointer) {
    box("under", nullptr, 0, 0, 720, 1280);
    GameObject* popupCanvas = scene->createObject("Popup");
    auto* popup = popupCanvas->addComponent<Canvas>();
    GameObject* sheet = box("sheet", popupCanvas, 0, 0, 720, 1280);
    EXPECT_EQ(events.raycast({10, 10}), sheet);  // same order: the later canvas is on top
    popup->sortOrder = -1;
    EXPECT_EQ(events.raycast({10, 10})->name, "under");
    popup->sortOrder = 1;
    EXPECT_EQ(events.raycast({10, 10}), sheet);
    popup->setEnabled(false);
    EXPECT_EQ(events.raycast({10, 10})->name, "under");

    GameObject* view = box("view", nullptr, 100, 100, 100, 100, false);
    view->addComponent<RectMask>();
    GameObject* inside = box("inside", view, 50, 50, 200, 200);  // spills out of the view
    EXPECT_EQ(events.raycast({180, 180}), inside);
    EXPECT_EQ(events.raycast({250, 250})->name, "under");
}

TEST_F(UiFixture, CanvasesOfOneOrderStackAsTheSceneHoldsThemHoweverTheyWereSwitched) {
    box("under", nullptr, 0, 0, 720, 1280);
    GameObject* popupCanvas = scene->createObject("Popup");
    popupCanvas->addComponent<Canvas>();
    GameObject* sheet = box("sheet", popupCanvas, 0, 0, 720, 1280);
    // Switched off and on again, the first canvas comes back under the later one: the stacking is
    // the scene's, not the order the canvases last came on.
    canvas->getComponent<Canvas>()->setEnabled(false);
    canvas->getComponent<Canvas>()->setEnabled(true);
    EXPECT_EQ(events.raycast({10, 10}), sheet);
    canvas->setActive(false);
    canvas->setActive(true);
    EXPECT_EQ(events.raycast({10, 10}), sheet);
    // Kept across scene loads, a canvas goes over the loaded scene's of the same order.
    rt.scenes().dontDestroyOnLoad(*canvas);
    EXPECT_EQ(events.raycast({10, 10})->name, "under");
}

TEST_F(UiFixture, ATapRaisesEnterDownUpClickExitInOrder) {
    box("a", nullptr, 0, 0, 100, 100)->addComponent<TapProbe>(log);
    tap({50, 50});
    EXPECT_EQ(joined(), "a.enter a.down a.up a.click a.exit");

    log.clear();  // the same over several frames
    down({50, 50});
    EXPECT_EQ(joined(), "a.enter a.down");
    EXPECT_EQ(events.pressedObject()->name, "a");
    up({50, 50});
    EXPECT_EQ(joined(), "a.enter a.down a.up a.click a.exit");
    EXPECT_EQ(events.pressedObject(), nullptr);
}

TEST_F(UiFixture, ClickOnlyWhenReleasedOverTheElementThatWentDown) {
    GameObject* a = box("a", nullptr, 0, 0, 100, 100);
    a->addComponent<TapProbe>(log);
    box("aIcon", a, 60, 60, 20, 20);  // part of a, with no handlers of its own
    box("b", nullptr, 200, 0, 100, 100)->addComponent<TapProbe>(log);
    const struct {
        Vec2 releaseAt;
        const char* events;
    } cases[] = {
        {{50, 50}, "a.enter a.down a.up a.click a.exit"},
        {{70, 70}, "a.enter a.down a.up a.click a.exit"},  // on a's own child: still a
        {{250, 50}, "a.enter a.down a.exit b.enter a.up b.exit"},
        {{500, 500}, "a.enter a.down a.exit a.up"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.events);
        log.clear();
        down({20, 20});
        moveTo(c.releaseAt);
        up(c.releaseAt);
        EXPECT_EQ(joined(), c.events);
    }

    log.clear();  // leaving and coming back before the release still clicks
    down({20, 20});
    moveTo({250, 50});
    moveTo({30, 30});
    up({30, 30});
    EXPECT_EQ(joined(), "a.enter a.down a.exit b.enter b.exit a.enter a.up a.click a.exit");
}

TEST_F(UiFixture, EventsBubbleToTheNearestParentWithAHandler) {
    GameObject* row = box("row", nullptr, 0, 0, 300, 100);
    row->addComponent<ClickProbe>(log);
    GameObject* card = box("card", row, 0, 0, 100, 100);
    card->addComponent<ClickProbe>(log);
    GameObject* picture = box("picture", card, 10, 10, 50, 50);  // no handler
    box("label", row, 200, 0, 100, 100);                         // no handler

    tap({20, 20});
    tap({250, 50});
    EXPECT_EQ(joined(), "card.click row.click");

    // Down goes to the nearest down handler, click to the nearest click handler.
    log.clear();
    picture->addComponent<TapProbe>(log);
    picture->getComponent<TapProbe>()->setEnabled(false);  // a disabled handler does not count
    tap({20, 20});
    EXPECT_EQ(joined(), "card.click");
    picture->getComponent<TapProbe>()->setEnabled(true);
    log.clear();
    tap({20, 20});
    EXPECT_EQ(joined(), "picture.enter picture.down picture.up picture.click picture.exit");
}

TEST_F(UiFixture, EnterAndExitFollowTheChainOfObjectsUnderTheFinger) {
    GameObject* button = box("button", nullptr, 0, 0, 200, 100);
    button->addComponent<TapProbe>(log);
    box("caption", button, 0, 0, 100, 100)->addComponent<TapProbe>(log);

    down({150, 50});
    moveTo({50, 50});   // onto the caption: the button stays entered
    moveTo({150, 50});  // back off it
    moveTo({400, 50});  // off the button
    up({400, 50});
    EXPECT_EQ(joined(), "button.enter button.down caption.enter caption.exit button.exit button.up");
}

TEST_F(UiFixture, HoverModeFollowsThePointerWithoutAPress) {
    events.hoverWithoutPress = true;
    box("a", nullptr, 0, 0, 100, 100)->addComponent<TapProbe>(log);
    moveTo({50, 50});
    EXPECT_TRUE(events.isPointerOverGameObject());
    moveTo({60, 50});
    moveTo({300, 300});
    EXPECT_FALSE(events.isPointerOverGameObject());
    EXPECT_EQ(joined(), "a.enter a.exit");
}

TEST_F(UiFixture, PointerOverAnElementOnlyWhileTheFingerIsOnIt) {
    box("a", nullptr, 0, 0, 100, 100);
    EXPECT_FALSE(isPointerOverGameObject());
    input.press({50, 50});
    input.beginFrame();  // before this frame's pointer step it already answers for the new press
    EXPECT_TRUE(isPointerOverGameObject());
    frame();
    EXPECT_TRUE(isPointerOverGameObject());
    moveTo({300, 300});
    EXPECT_FALSE(isPointerOverGameObject());
    moveTo({50, 50});
    up({50, 50});
    EXPECT_TRUE(isPointerOverGameObject());  // released this frame
    frame();
    EXPECT_FALSE(isPointerOverGameObject());  // a lifted finger is over nothing
}

TEST_F(UiFixture, DragStartsPastTheThresholdAndTakesThePressOver) {
    GameObject* list = box("list", nullptr, 0, 0, 400, 400);
    auto* drag = list->addComponent<DragProbe>(log);
    box("item", list, 0, 0, 100, 100)->addComponent<TapProbe>(log);

    down({50, 50});
    moveTo({56, 50});  // 6 px: not yet a drag
    EXPECT_FALSE(events.isDragging());
    moveTo({62, 50});  // 12 px from the press
    EXPECT_TRUE(events.isDragging());
    moveTo({80, 50});
    EXPECT_EQ(drag->lastDelta, Vec2(18, 0));
    frame();  // holding still: no drag event
    moveTo({300, 50});
    up({300, 50});
    // The item lost its press to the drag: it gets its up at once and never a click.
    EXPECT_EQ(joined(),
              "item.enter item.down list.begin item.up list.drag list.drag item.exit list.drag list.end");
}

TEST_F(UiFixture, AFlickWithinOneFrameStillDrags) {
    box("list", nullptr, 0, 0, 400, 400)->addComponent<DragProbe>(log);
    down({50, 50});
    input.move({150, 50});
    input.release({150, 50});
    frame();
    EXPECT_EQ(joined(), "list.begin list.drag list.end");
}

TEST_F(UiFixture, APressThatMovesOnWithinItsFrameGoesDownWhereTheFingerWentDown) {
    box("a", nullptr, 0, 0, 100, 100)->addComponent<TapProbe>(log);
    box("b", nullptr, 200, 0, 100, 100)->addComponent<TapProbe>(log);
    input.press({50, 50});
    input.move({250, 50});
    frame();
    EXPECT_EQ(joined(), "a.enter a.down a.exit b.enter");
    EXPECT_EQ(events.pressedObject()->name, "a");
    up({250, 50});
    EXPECT_EQ(joined(), "a.enter a.down a.exit b.enter a.up b.exit") << "no click on either";
}

TEST_F(UiFixture, DestroyingThePressedElementEndsThePressQuietly) {
    GameObject* a = box("a", nullptr, 0, 0, 100, 100);
    a->addComponent<TapProbe>(log);
    down({50, 50});
    destroy(*a);
    frame();
    up({50, 50});
    tap({50, 50});
    EXPECT_EQ(joined(), "a.enter a.down");
}

TEST_F(UiFixture, AnElementShrunkAwayIsNeitherHitNorDrawn) {
    GameObject* prompt = box("Prompt", nullptr, 100, 100, 400, 120);
    const Vec2 inside{300.0f, 160.0f};
    EXPECT_EQ(events.raycast(inside), prompt);
    prompt->transform().setLocalScale(engine::Vec3(0.01f, 0.01f, 1.0f));
    EXPECT_EQ(events.raycast(inside), nullptr);
    EXPECT_TRUE(engine::ui::collectDrawList().empty()) << "no sliver of it is drawn";
    prompt->transform().setLocalScale(engine::Vec3(1.0f));
    EXPECT_EQ(engine::ui::collectDrawList().size(), 1u);
}
