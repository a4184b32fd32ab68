// Scrolling lists: a row or column of items laid out in order, dragged and flicked within their
// bounds, with the items' buttons still taking taps.

#include <cmath>

#include "engine/math/math.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A 400 × 200 view at (100, 100) holding a row of six 100-wide buttons, 20 apart with 10 of padding:
// 720 units of content, 320 more than the view shows.
struct ScrollRectFixture : uitest::UiFixture {
    ScrollRect* scroll = nullptr;
    LayoutGroup* row = nullptr;
    std::vector<GameObject*> items;
    std::vector<int> clicks;

    ScrollRectFixture() {
        GameObject* view = box("view", nullptr, 100, 100, 400, 200);
        view->addComponent<RectMask>();
        scroll = view->addComponent<ScrollRect>();
        scroll->vertical = false;
        GameObject* content = scene->createObject("content", view);
        auto& cr = RectTransform::of(*content);
        cr.anchorMin = {0, 0};
        cr.anchorMax = {0, 1};
        cr.sizeDelta = {0, 0};
        row = content->addComponent<LayoutGroup>();
        row->spacing = 20;
        row->padding = 10;
        scroll->content = &cr;
        for (int i = 0; i < 6; ++i) {
            GameObject* item = box("item" + std::to_string(i), content, 0, 0, 100, 100);
            item->addComponent<Button>()->onClick.add([this, i] { clicks.push_back(i); });
            items.push_back(item);
        }
        frame();
    }

    float itemX(int i) const {
        return items[static_cast<size_t>(i)]->getComponent<RectTransform>()->screenRect().x;
    }
    float contentX() const { return scroll->content->screenRect().x; }
    /// Drags from x0 to x1 at y 200 in `steps` frames; `pause` frames still before lifting the finger.
    void swipe(float x0, float x1, int steps, int pause = 0) {
        down({x0, 200});
        for (int i = 1; i <= steps; ++i) moveTo({x0 + (x1 - x0) * static_cast<float>(i) / steps, 200});
        for (int i = 0; i < pause; ++i) frame();
        up({x1, 200});
    }
};

}  // namespace

TEST_F(ScrollRectFixture, ItemsLineUpInOrderAndInactiveOnesTakeNoPlace) {
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(itemX(i), 110.0f + 120.0f * static_cast<float>(i)) << i;
    EXPECT_FLOAT_EQ(scroll->content->screenRect().width, 720.0f);
    items[1]->setActive(false);
    frame();
    EXPECT_FLOAT_EQ(itemX(2), 230.0f) << "the third takes the hidden one's place";
    EXPECT_FLOAT_EQ(scroll->content->screenRect().width, 600.0f);
}

TEST_F(ScrollRectFixture, DragMovesTheContentAndStopsAtEitherEnd) {
    swipe(400, 250, 10, 3);  // a slow drag that stops before the finger lifts
    EXPECT_FLOAT_EQ(contentX(), -50.0f);
    frame();
    EXPECT_FLOAT_EQ(contentX(), -50.0f) << "no glide after a finger that stopped";
    EXPECT_NEAR(scroll->normalizedPosition().x, 150.0f / 320.0f, 1e-4f);

    swipe(450, 50, 10, 3);
    EXPECT_FLOAT_EQ(contentX(), 100.0f - 320.0f) << "held at the right end";
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 1.0f);
    swipe(100, 480, 10, 3);
    EXPECT_FLOAT_EQ(contentX(), 100.0f) << "held at the left end";
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 0.0f);
    EXPECT_TRUE(clicks.empty()) << "drags that began on buttons clicked nothing";
}

TEST_F(ScrollRectFixture, AFlickGlidesOnSlowingDownUntilItRestsWithinBounds) {
    swipe(450, 400, 2);  // 50 units in two frames: 250 units a second at release
    const float released = contentX();
    frame();
    const float first = released - contentX();
    EXPECT_GT(first, 0.0f) << "it glides on after the release";
    float last = contentX();
    float lastStep = first;
    for (int i = 0; i < 60; ++i) {
        frame();
        const float stepBy = last - contentX();
        EXPECT_LE(stepBy, lastStep + 1e-3f) << "it only slows down";
        lastStep = stepBy;
        last = contentX();
    }
    EXPECT_FLOAT_EQ(scroll->velocity().x, 0.0f) << "and comes to rest";
    EXPECT_GE(contentX(), 100.0f - 320.0f);

    swipe(450, 50, 2);  // a hard flick towards the end stops there
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_FLOAT_EQ(contentX(), 100.0f - 320.0f);
    EXPECT_FLOAT_EQ(scroll->velocity().x, 0.0f);
}

TEST_F(ScrollRectFixture, ATapOnAnItemClicksItWhereverTheListStands) {
    tap({160, 200});
    swipe(400, 250, 10, 3);
    tap({itemX(3) + 50, 200});
    EXPECT_EQ(clicks, (std::vector<int>{0, 3}));
}

TEST_F(ScrollRectFixture, ShortContentRestsAtTheStartAndANormalisedPositionPlacesIt) {
    scroll->setNormalizedPosition({0.5f, 0.0f});
    EXPECT_FLOAT_EQ(contentX(), 100.0f - 160.0f);
    for (int i = 3; i < 6; ++i) items[static_cast<size_t>(i)]->setActive(false);
    frame();
    EXPECT_FLOAT_EQ(contentX(), 100.0f) << "340 units fit in the view: back at its left edge";
    swipe(400, 200, 10, 3);
    EXPECT_FLOAT_EQ(contentX(), 100.0f) << "nothing to scroll";
}

TEST_F(ScrollRectFixture, AColumnRunsTopToBottomAndScrollsUpAndDown) {
    // The same items as a column in a 400 × 200 view: 720 units tall, starting at the top.
    scroll->horizontal = false;
    scroll->vertical = true;
    row->axis = LayoutGroup::Axis::Vertical;
    auto& cr = *scroll->content;
    cr.anchorMin = {0, 1};
    cr.anchorMax = {1, 1};
    cr.anchoredPosition = {0, 0};
    cr.sizeDelta = {0, 0};
    frame();
    auto itemTop = [&](int i) {
        return items[static_cast<size_t>(i)]->getComponent<RectTransform>()->screenRect().yMax();
    };
    EXPECT_FLOAT_EQ(itemTop(0), 300.0f - 10.0f);
    EXPECT_FLOAT_EQ(itemTop(1), 300.0f - 130.0f);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1.0f) << "at its top end";
    down({300, 150});
    for (int i = 1; i <= 10; ++i) moveTo({300, 150 + 20.0f * i});
    frame();
    up({300, 350});
    EXPECT_FLOAT_EQ(itemTop(0), 290.0f + 200.0f) << "dragged up by 200";
    EXPECT_FLOAT_EQ(itemX(0), 250.0f) << "centred across, and not moved sideways";
}
